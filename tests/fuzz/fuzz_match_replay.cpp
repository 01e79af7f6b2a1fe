// The match replay reader and its playback on any text: the reader never
// fails other than by refusing; a replay it accepts, written out, reads back
// as the same text; and playing it back, for a few thousand ticks at most,
// keeps both wells within the rules.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game.h"
#include "duel/match_run.h"
#include "harness/invariants.h"
#include "replays/match_replay_file.h"

namespace {

constexpr long kMostTicks = 3000;

void require(bool holds) {
  if (!holds) __builtin_trap();
}

void playBack(const MatchReplay& replay) {
  MatchRun run({}, {}, replay.seed);
  run.playBack(replay.changes);
  // The sizes a window gives its game; a headless run's games draw nowhere.
  for (int side = 0; side < 2; ++side) {
    run.game(side).s.bufW = 308;
    run.game(side).s.bufH = 248;
  }
  InvariantChecker checker(PieceColours::PairsAndNuisance);
  for (long t = 0; t < kMostTicks && t < replay.endTick && run.tick(); ++t) {
    for (int side = 0; side < 2; ++side) require(checker.check(run.game(side).s).empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const MatchReplayParse parsed = parseMatchReplay(text);
  if (!parsed.ok()) {
    require(parsed.error.rfind("line ", 0) == 0 || parsed.error == "empty file" ||
            parsed.error == "the file ends before its end line");
    return 0;
  }
  require(isMatchReplay(text));
  const std::string written = formatMatchReplay(parsed.replay);
  const MatchReplayParse again = parseMatchReplay(written);
  require(again.ok());
  require(formatMatchReplay(again.replay) == written);
  playBack(parsed.replay);
  return 0;
}
