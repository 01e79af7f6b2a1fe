// The game's generator over its whole period: every one of its 2^24 states
// comes once, each gives a value in [0, 1) that is the state over 2^24, and a
// choice among n is the whole part of state * n / 2^24 for every n the game
// asks for.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/random.h"

namespace {

constexpr uint32_t kStates = 1u << 24;

TEST(Random, EveryStateComesOnceAndGivesAValueBelowOne) {
  LcgRandom rnd;
  std::vector<bool> seen(kStates);
  uint32_t outside = 0, notAState = 0, repeated = 0;
  for (uint32_t i = 0; i < kStates; ++i) {
    const double r = rnd.next();
    if (!(r >= 0.0 && r < 1.0)) {
      ++outside;
      continue;
    }
    const double scaled = r * kStates;
    const auto state = static_cast<uint32_t>(scaled);
    if (state != scaled) {
      ++notAState;
      continue;
    }
    if (seen[state]) ++repeated;
    seen[state] = true;
  }
  EXPECT_EQ(outside, 0u) << "values outside [0, 1)";
  EXPECT_EQ(notAState, 0u) << "values that are no multiple of 1 / 2^24";
  EXPECT_EQ(repeated, 0u) << "states that came twice within one period";
  EXPECT_EQ(rnd.draws(), long{kStates});
}

// Two generators in step: one shows the state, the other makes the choice
// from that same state.
TEST(Random, AChoiceAmongNIsTheWholePartOfTheStateTimesN) {
  for (int16_t n : {2, 3, 4, 5, 9, 10, 50}) {
    LcgRandom states, choices;
    uint32_t wrong = 0, firstWrong = 0;
    for (uint32_t i = 0; i < kStates; ++i) {
      const auto state = static_cast<uint64_t>(states.next() * kStates);
      const int16_t picked = choices.pick(n);
      if (picked == static_cast<int16_t>((state * static_cast<uint64_t>(n)) >> 24)) continue;
      if (wrong++ == 0) firstWrong = static_cast<uint32_t>(state);
    }
    EXPECT_EQ(wrong, 0u) << "n = " << n << ", first at state " << firstWrong;
  }
}

}  // namespace
