// The computer opponent's work on one tick: its decision for the next tick
// of play, in games of each strength against a player who presses nothing
// (the well fills, so the trials get longer). Reports the 99th percentile
// and the longest tick beside the mean; the target is 1 ms at the 99th.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "opponent/opponent.h"
#include "platform/blank_canvas.h"
#include "platform/plain_host.h"
#include "records/top_ten.h"
#include "game/tick.h"

namespace {

struct Table {
  PlainHost host;
  LcgRandom rnd;
  LcgRandom deal;
  BlankCanvas canvas;
  Game game{host, rnd, deal, canvas};

  explicit Table(long seed) {
    deal.skip(seed);
    defaultRanking(game.s);
    startGame(game);
  }
};

void BM_OpponentTick(benchmark::State& state) {
  const auto strength = static_cast<Strength>(state.range(0));
  std::vector<double> micros;
  long seed = 1;
  auto table = std::make_unique<Table>(seed);
  auto opponent = std::make_unique<Opponent>(strength, 1);
  for (auto _ : state) {
    if (table->game.s.mode != kPlay) {
      state.PauseTiming();
      table = std::make_unique<Table>(++seed);
      opponent = std::make_unique<Opponent>(strength, static_cast<uint32_t>(seed));
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    const HeldKeys keys = opponent->keysFor(table->game.s);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(keys);
    state.PauseTiming();
    runTick(table->game, TickInput{keys, {}});
    state.ResumeTiming();
  }
  std::sort(micros.begin(), micros.end());
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_OpponentTick)->Arg(0)->Arg(1)->Arg(2)->Iterations(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
