// The cost of play ticks, measured on the golden game replayed in-process
// with a canvas that draws nothing: one tick mid-game, and the whole replay.
// The game executable's own figure for a real canvas is its --timedemo line.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "core/game.h"
#include "core/random.h"
#include "game/tick.h"
#include "harness/demo_script.h"
#include "platform/blank_canvas.h"
#include "platform/plain_host.h"
#include "records/top_ten.h"

namespace {

DemoScript goldenScript() {
  std::ifstream in(BENCH_DEMO);
  std::stringstream text;
  text << in.rdbuf();
  DemoParseResult parsed = parseDemo(text.str());
  if (!parsed.ok()) throw std::runtime_error(parsed.error);
  return parsed.script;
}

// A game driven by a demo script on fakes, tick by tick.
struct Replay {
  PlainHost host;
  LcgRandom rnd;
  BlankCanvas canvas;
  Game g{host, rnd, canvas};
  const DemoScript& script;
  size_t next = 0;
  long tick = 0;
  TickInput input;

  explicit Replay(const DemoScript& s) : script(s) {
    defaultRanking(g.s);
    if (s.date) host.date = *s.date;
  }

  bool step() {
    ++tick;
    for (; next < script.events.size() && script.events[next].tick <= tick; ++next) {
      const DemoEvent& e = script.events[next];
      if (e.kind == DemoEvent::Down) input.keys.set(e.key, true);
      if (e.kind == DemoEvent::Up) input.keys.set(e.key, false);
      if (e.kind == DemoEvent::Name && host.nameEntry) confirmName(g, e.text);
      if (e.kind == DemoEvent::End || e.kind == DemoEvent::Close) return false;
    }
    runTick(g, input);
    return true;
  }
};

void BM_PlayTickMidGame(benchmark::State& state) {
  const DemoScript script = goldenScript();
  Replay warm(script);
  while (warm.tick < 1500 && warm.step()) {
  }
  const GameState snapshot = warm.g.s;
  constexpr int kTicks = 100;
  for (auto _ : state) {
    warm.g.s = snapshot;
    for (int i = 0; i < kTicks; ++i) runTick(warm.g, warm.input);
    benchmark::DoNotOptimize(warm.g.s.score);
  }
  state.SetItemsProcessed(state.iterations() * kTicks);
}
BENCHMARK(BM_PlayTickMidGame);

void BM_ReplayGoldenGame(benchmark::State& state) {
  const DemoScript script = goldenScript();
  long ticks = 0;
  for (auto _ : state) {
    Replay replay(script);
    while (replay.step()) {
    }
    ticks += replay.tick;
    benchmark::DoNotOptimize(replay.g.s.score);
  }
  state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_ReplayGoldenGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
