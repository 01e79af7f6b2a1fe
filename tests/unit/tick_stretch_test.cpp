// A stretch of ticks let pass without a wake-up each: which of them are due
// at a moment, the wake at its end, and an input in the middle, which has
// the ticks due by then counted first and ends the stretch with the next.

#include <gtest/gtest.h>

#include "shell/tick_stretch.h"

namespace {

using namespace std::chrono_literals;
using Time = TickStretch::Clock::time_point;

const Time kLast = Time() + 1000s;  // the tick before the stretch was due then

TEST(TickStretch, TicksFallDueEvery16MsAfterTheOneBeforeUpToTheOneThatEndsIt) {
  struct Case {
    std::chrono::microseconds at;
    int due;  // in all, by then
  } cases[] = {{0us, 0}, {15999us, 0}, {16ms, 1}, {47ms, 2}, {48ms, 3}, {160ms, 10}, {10s, 10}};
  TickStretch stretch;
  stretch.begin(kLast, 9);
  EXPECT_EQ(stretch.end(), kLast + 160ms);  // the tenth, after the nine quiet ones
  int taken = 0;
  for (Case c : cases) {
    taken += stretch.takeDue(kLast + c.at);
    EXPECT_EQ(taken, c.due) << c.at.count() << " us";
    EXPECT_EQ(stretch.lastDue(), kLast + 16ms * c.due);
  }
  EXPECT_FALSE(stretch.active());
}

TEST(TickStretch, TheWakeAtTheEndRunsEveryTickLeft) {
  TickStretch stretch;
  stretch.begin(kLast, 59);
  EXPECT_EQ(stretch.takeDue(kLast + 100ms), 6);
  EXPECT_EQ(stretch.takeAll(), 54);
  EXPECT_FALSE(stretch.active());
  EXPECT_EQ(stretch.lastDue(), kLast + 960ms);
}

// A key 83 ms after the tick before: five ticks would have run by then on a
// 16 ms timer, so the key is the sixth's, which comes at its time.
TEST(TickStretch, AnInputInTheMiddleLandsOnTheTickThatWouldHaveSeenIt) {
  TickStretch stretch;
  stretch.begin(kLast, 59);
  EXPECT_EQ(stretch.takeDue(kLast + 83ms), 5);
  stretch.cut();
  EXPECT_TRUE(stretch.active());
  EXPECT_EQ(stretch.end(), kLast + 96ms);
  EXPECT_EQ(stretch.takeDue(kLast + 95ms), 0);
  EXPECT_EQ(stretch.takeAll(), 1);
  // Cut at its last tick, the stretch keeps it.
  stretch.begin(kLast, 2);
  EXPECT_EQ(stretch.takeDue(kLast + 40ms), 2);
  stretch.cut();
  EXPECT_EQ(stretch.end(), kLast + 48ms);
}

}  // namespace
