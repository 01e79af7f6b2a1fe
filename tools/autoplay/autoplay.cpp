// autoplay: plays a whole game of Reppora with the real game code and writes
// it out as a demo file for the game's --demo and --timedemo options.
//
//   autoplay OUT.demo [--plan N] [--ticks N] [--dump FILE] [--pack]
//
// Every pair is placed by trying each pose and column on a copy of the game.
// Most pairs are dropped with the down arrow held until the lock; every third
// pair is let go a couple of rows above its landing place, so that gravity
// brings it down and the grace delay before the lock runs out by itself, and
// every other one of those gets one last sideways step or turn during that
// delay where a trial shows that it moves the pair. After tick --plan
// (default 5900) no more pairs are steered: the down arrow is held until the
// game ends. --ticks N ends the demo at tick N at the latest. After the game
// the name dialog gets a name and the demo ends a few ticks into the ranking
// screen. The demo is then replayed on a fresh game to check that it
// reproduces the planned game (with --dump, every tick of that replay is
// written in the format of the game's --dump), and a summary goes to
// standard output. With --pack the pairs are placed to keep as many pieces
// in the well as it holds, none cleared, until the game ends.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/autoplay/planner.h"
#include "tools/autoplay/replay.h"
#include "tools/autoplay/session.h"

namespace {

constexpr const char* kDate = "26/12/18";
constexpr const char* kName = "くぬ";
constexpr long kStartTick = 30;    // space pressed on the title screen
constexpr long kNameDelay = 60;    // ticks the name dialog stays open
constexpr long kRankingTicks = 5;  // ticks of the ranking screen in the demo

struct Settings {
  std::string out;
  std::string dump;
  long planTicks = 5900;
  long maxTicks = 0;  // 0: no limit
  std::string arguments;  // as given, for the demo's header
};

// The game's figures are taken when it ends, since the ranking screen that
// follows resets them for the next game.
struct Summary {
  long pairs = 0;
  long turns = 0;
  long taps = 0;
  long graceLocks = 0;    // pairs locked when the grace delay ran out
  long tucks = 0;         // pairs moved or turned during the delay
  long gameOverTick = 0;  // 0: the demo ended during play
  int16_t score = 0;
  int16_t cleared = 0;
};

const char* const kUsage =
    "usage: autoplay OUT.demo [--plan N] [--ticks N] [--dump FILE] [--pack]\n"
    "  --plan N     steer pairs up to tick N (default 5900), then let the game end\n"
    "  --ticks N    end the demo at tick N at the latest\n"
    "  --dump FILE  the state after every tick of the replay, one JSON line each\n"
    "  --pack       pack the well as full as it goes instead of scoring\n";

bool parseNumber(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && out > 0;
}

bool parseArgs(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) s.arguments += std::string(i > 1 ? " " : "") + argv[i];
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if ((arg == "--plan" || arg == "--ticks") && i + 1 < argc) {
      if (!parseNumber(argv[++i], arg == "--plan" ? s.planTicks : s.maxTicks)) return false;
      continue;
    }
    if (arg == "--pack") {
      setGoal(Goal::Packing);
      continue;
    }
    if (arg == "--dump" && i + 1 < argc) {
      s.dump = argv[++i];
      continue;
    }
    if (!arg.empty() && arg[0] == '-') return false;
    if (!s.out.empty()) return false;
    s.out = arg;
  }
  return !s.out.empty();
}

// The real game and the demo written so far; every event goes to both.
class Recorder {
 public:
  Session game;
  std::vector<DemoEvent> events;

  void send(DemoEvent::Kind kind, Key key = Key::Space, std::string text = {}) {
    DemoEvent e;
    e.tick = game.tick() + 1;
    e.kind = kind;
    e.key = key;
    e.text = std::move(text);
    game.apply(e);
    events.push_back(std::move(e));
  }

  // Takes over a placement played on a copy: its events and where it ended.
  // A placement that runs past the last tick is played on the real game
  // event by event up to that tick instead.
  void adopt(Outcome& o, long lastTick) {
    if (lastTick == 0 || o.after.tick() <= lastTick) {
      events.insert(events.end(), o.events.begin(), o.events.end());
      game = o.after;
      return;
    }
    size_t next = 0;
    while (game.tick() < lastTick) {
      for (; next < o.events.size() && o.events[next].tick == game.tick() + 1; ++next) {
        game.apply(o.events[next]);
        events.push_back(o.events[next]);
      }
      game.step();
    }
  }
};

bool pastLimit(const Settings& s, const Recorder& r) { return s.maxTicks > 0 && r.game.tick() >= s.maxTicks; }

void startGame(Recorder& r) {
  while (r.game.tick() < kStartTick - 1) r.game.step();
  r.send(DemoEvent::Down, Key::Space);
  r.game.step();
  r.send(DemoEvent::Up, Key::Space);
  r.game.step();
}

bool steering(const Settings& s, const Recorder& r) { return r.game.tick() < s.planTicks; }

// The landings tried for the pair with this number (0 for a game's first),
// best liked first.
std::vector<Landing> landingsFor(long pair) {
  if (pair % 3 != 2) return {Landing::Drop};
  if (pair % 6 == 5) return {Landing::Tuck, Landing::Settle, Landing::Drop};
  return {Landing::Settle, Landing::Drop};
}

bool planPair(const Session& game, long pair, Outcome& best) {
  for (Landing landing : landingsFor(pair)) {
    if (choosePlacement(game, landing, best)) return true;
  }
  return false;
}

void playPairs(const Settings& s, Recorder& r, Summary& sum) {
  while (r.game.state().mode == kPlay && !pastLimit(s, r)) {
    const GameState& g = r.game.state();
    Outcome best;
    if (g.phase == kControl && steering(s, r) && planPair(r.game, sum.pairs, best)) {
      r.adopt(best, s.maxTicks);
      ++sum.pairs;
      sum.turns += best.turns;
      sum.taps += best.taps;
      sum.graceLocks += best.graceLock;
      sum.tucks += best.tucked;
      continue;
    }
    if (!steering(s, r) && !r.game.holds(Key::Down)) r.send(DemoEvent::Down, Key::Down);
    r.game.step();
  }
  sum.score = r.game.state().score;
  sum.cleared = r.game.state().cleared;
  if (r.game.state().mode != kPlay) sum.gameOverTick = r.game.tick();
  if (r.game.holds(Key::Down) && !pastLimit(s, r)) r.send(DemoEvent::Up, Key::Down);
}

// The game-over screen waits for the name dialog, when it opens, and then
// gives way to the ranking screen.
void finishGame(const Settings& s, Recorder& r) {
  auto runWhile = [&](auto condition) {
    while (condition() && !pastLimit(s, r)) r.game.step();
  };
  const PlainHost& host = r.game.host();
  runWhile([&] { return r.game.state().mode == kGameOver && !host.nameEntryVisible(); });
  if (host.nameEntryVisible()) {
    const long typeAt = r.game.tick() + kNameDelay;
    runWhile([&] { return r.game.tick() < typeAt; });
    if (!pastLimit(s, r)) r.send(DemoEvent::Name, Key::Space, kName);
  }
  runWhile([&] { return r.game.state().mode == kGameOver; });
  const long endAt = r.game.tick() + kRankingTicks;
  runWhile([&] { return r.game.state().mode == kRanking && r.game.tick() < endAt; });
  DemoEvent end;
  end.tick = r.game.tick();
  end.kind = DemoEvent::End;
  r.events.push_back(end);
}

bool writeDemo(const Settings& s, const Recorder& r, const std::string& summaryLine) {
  std::ofstream out(s.out, std::ios::binary);
  if (!out) return false;
  out << "# A whole game played by tools/autoplay with the game's own rules.\n"
      << "# Regenerate from the source folder: build/tools/autoplay/autoplay " << s.arguments << "\n"
      << "# The moves are planned on the rules, the random draws and the companion as\n"
      << "# they were then; a change to any of them calls for a new demo.\n"
      << "# Every third pair is let go above its landing place and locks when the\n"
      << "# grace delay runs out; every other one of those steps or turns in it.\n"
      << "# " << summaryLine << "\n"
      << "date " << kDate << "\n";
  for (const DemoEvent& e : r.events) out << formatDemoEvent(e) << "\n";
  return static_cast<bool>(out);
}

std::string summaryText(const Recorder& r, const Summary& sum) {
  char line[256];
  std::snprintf(
      line, sizeof line,
      "ticks=%ld game_over_tick=%ld score=%d cleared=%d max_chain=%d pairs=%ld turns=%ld taps=%ld grace_locks=%ld "
      "grace_moves=%ld",
      r.game.tick(), sum.gameOverTick, sum.score, sum.cleared, r.game.maxChain(), sum.pairs, sum.turns, sum.taps,
      sum.graceLocks, sum.tucks);
  return line;
}

// Replays the demo and compares the figures with the planned game.
bool replayMatches(const Settings& s, const Recorder& r, const Summary& sum) {
  std::FILE* dump = s.dump.empty() ? nullptr : std::fopen(s.dump.c_str(), "w");
  if (!s.dump.empty() && !dump) {
    std::fprintf(stderr, "autoplay: cannot write %s\n", s.dump.c_str());
    return false;
  }
  ReplayFigures f = replayDemo(kDate, r.events, dump);
  if (dump) std::fclose(dump);
  const bool same = f.ticks == r.game.tick() && f.gameOverTick == sum.gameOverTick && f.score == sum.score &&
                    f.maxChain == r.game.maxChain();
  if (!same) {
    std::fprintf(stderr, "autoplay: the replay differs: ticks=%ld game_over_tick=%ld score=%d max_chain=%d\n", f.ticks,
                 f.gameOverTick, f.score, f.maxChain);
  }
  return same;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!parseArgs(argc, argv, settings)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  Recorder r;
  r.game.setDate(kDate);
  Summary sum;
  startGame(r);
  playPairs(settings, r, sum);
  finishGame(settings, r);
  std::string line = summaryText(r, sum);
  if (!writeDemo(settings, r, line)) {
    std::fprintf(stderr, "autoplay: cannot write %s\n", settings.out.c_str());
    return 1;
  }
  std::printf("%s\n", line.c_str());
  return replayMatches(settings, r, sum) ? 0 : 1;
}
