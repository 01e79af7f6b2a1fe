/*
 * Builds one JSON object per call from the state of a match, without a closing newline. The
 * sitting's form wraps the match's, so the tick stands in both the outer and the inner object.
 */
#include "shell/match_dump.h"

#include "core/game.h"
#include "duel/match_run.h"
#include "duel/sitting.h"
#include "harness/state_dump.h"

namespace {

const char* phaseName(MatchPhase phase) {
  switch (phase) {
    case MatchPhase::Countdown: return "countdown";
    case MatchPhase::Play: return "play";
    case MatchPhase::Over: return "over";
  }
  // Reached only by a value outside the enumerators; the dump then holds an empty phase.
  return "";
}

}  // namespace

const char* resultName(Result result) {
  switch (result) {
    case Result::None: return "none";
    case Result::LeftWins: return "left";
    case Result::RightWins: return "right";
    case Result::Draw: return "draw";
  }
  return "";
}

std::string matchDump(const MatchRun& run, long tick) {
  const Match& m = run.match();
  // Pending lists left before right, and game 0 is dumped as left, game 1 as right.
  return "{\"tick\":" + std::to_string(tick) + ",\"phase\":\"" + phaseName(m.phase()) + "\",\"result\":\"" +
         resultName(m.result()) + "\",\"pending\":[" + std::to_string(m.pending(Side::Left)) + "," +
         std::to_string(m.pending(Side::Right)) + "],\"left\":" + dumpState(run.game(0).s, tick, 0, {}) +
         ",\"right\":" + dumpState(run.game(1).s, tick, 0, {}) + "}";
}

std::string sittingDump(const Sitting& sitting, long tick) {
  const Tally& t = sitting.tally();
  // The wins also run left, then right, with draws counted apart.
  return "{\"tick\":" + std::to_string(tick) + ",\"sitting\":{\"kind\":\"" +
         std::string(playModeName({sitting.kind()})) + "\",\"screen\":\"" + (sitting.showsResult() ? "result" : "match") +
         "\",\"wins\":[" + std::to_string(t.leftWins) + "," + std::to_string(t.rightWins) +
         "],\"draws\":" + std::to_string(t.draws) + ",\"seed\":" + std::to_string(sitting.seed()) + "},\"match\":" + matchDump(sitting.run(), tick) + "}";
}
