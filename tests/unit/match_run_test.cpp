// The match run's record of each side's input and its playback: a round
// played back from what was recorded, by sides that would otherwise press
// nothing, is the same round on every tick.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "duel/match_run.h"
#include "harness/state_dump.h"

namespace {

std::string stateOf(MatchRun& run, long tick) {
  return dumpState(run.game(0).s, tick, 0, {}) + dumpState(run.game(1).s, tick, 0, {}) +
         std::to_string(run.match().pending(Side::Left)) + "/" + std::to_string(run.match().pending(Side::Right));
}

TEST(MatchRunReplay, ARoundPlayedBackIsTheRoundRecordedTickForTick) {
  MatchRun played({Strength::Hard}, {Strength::Normal}, 5);
  std::vector<std::string> states;
  while (played.tick()) states.push_back(stateOf(played, played.ticks()));
  ASSERT_NE(played.match().result(), Result::None);
  for (const auto& side : played.changes()) {
    ASSERT_FALSE(side.empty());
    // Nothing is pressed before the play begins.
    EXPECT_GT(side.front().tick, played.ticks() - played.match().playTicks());
  }

  MatchRun watched({}, {}, 5);
  watched.playBack(played.changes());
  for (size_t i = 0; i < states.size(); ++i) {
    ASSERT_TRUE(watched.tick());
    ASSERT_EQ(stateOf(watched, watched.ticks()), states[i]) << "tick " << i + 1;
  }
  EXPECT_FALSE(watched.tick());
  EXPECT_EQ(watched.match().result(), played.match().result());
  for (int side = 0; side < 2; ++side) EXPECT_EQ(watched.changes()[side].size(), played.changes()[side].size());
}

}  // namespace
