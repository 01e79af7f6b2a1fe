// What recording costs a play tick: the recorder's work around one tick,
// with a key changing every few ticks, next to a play tick's own cost
// (BM_PlayTickMidGame).

#include <benchmark/benchmark.h>

#include "core/game_state.h"
#include "replays/game_recorder.h"

namespace {

void BM_RecorderAroundATick(benchmark::State& state) {
  GameState s;
  TickInput input;
  const std::string date = "26/12/18";
  constexpr int kTicks = 1000;
  for (auto _ : state) {
    GameRecorder recorder;
    s.mode = kTitle;
    input.keys.set(Key::Space, true);
    recorder.beforeTick(s, input, 0, date);
    s.mode = kPlay;
    recorder.afterTick(s, {});
    for (int t = 0; t < kTicks; ++t) {
      if (t % 7 == 0) input.keys.set(Key::Left, !input.keys.down(Key::Left));
      recorder.beforeTick(s, input, t, date);
      recorder.afterTick(s, {});
    }
    benchmark::DoNotOptimize(recorder.finished());
  }
  state.SetItemsProcessed(state.iterations() * kTicks);
}
BENCHMARK(BM_RecorderAroundATick);

}  // namespace
