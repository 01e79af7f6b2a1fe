// The window's tick clock on a clock of the test's: after a tick whose
// coming ones show nothing new it stops waking every 16 ms, runs them all at
// the wake for the tick that ends the stretch, and a key that comes in the
// middle first has the ticks run that would have run by then, so that it
// lands on the tick a 16 ms timer would have given it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "shell/qt_tick_clock.h"

namespace {

using namespace std::chrono_literals;
using Time = TickStretch::Clock::time_point;

// What a key reaches: notes that it is down, and how many ticks had run.
class KeyTaker : public QObject {
 public:
  bool down = false;
  int ticksBefore = -1;
  const std::vector<bool>* ticks = nullptr;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return QObject::event(e);
    down = true;
    ticksBefore = static_cast<int>(ticks->size());
    return true;
  }
};

class TickClockTest : public ::testing::Test {
 protected:
  Time now = Time() + 1000s;
  std::vector<int> quiet;  // what the ticks tell, first to last; 0 after
  std::vector<bool> ticks;  // each tick run: whether it found the key down
  KeyTaker taker;
  QtTickClock clock{[this] { ticks.push_back(taker.down); },
                    [this] { return ticks.size() <= quiet.size() ? quiet[ticks.size() - 1] : 0; },
                    [this] { return now; }};

  void SetUp() override { taker.ticks = &ticks; }
  void TearDown() override { clock.stop(); }

  void press() {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&taker, &key);
  }
};

TEST_F(TickClockTest, AKeyInTheMiddleOfAStretchLandsOnTheTickThatWouldHaveSeenIt) {
  quiet = {1000};
  clock.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() == 1; }, 5000));
  // 83 ms on: five ticks were due, the key is the sixth's.
  now += 83ms;
  press();
  EXPECT_EQ(taker.ticksBefore, 6);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() == 7; }, 5000));
  EXPECT_EQ(ticks, (std::vector<bool>{false, false, false, false, false, false, true}));
}

// The clock the ticks are due by stands still: only the wake at the
// stretch's end runs them, the quiet ones and the one after them together.
TEST_F(TickClockTest, TheTicksOfAStretchRunAtTheWakeForItsLastOne) {
  quiet = {4, 2};
  clock.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() == 1; }, 5000));
  const auto first = TickStretch::Clock::now();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 2; }, 5000));
  EXPECT_EQ(ticks.size(), 6U);  // all five at once
  EXPECT_GE(TickStretch::Clock::now() - first, 5 * TickStretch::kTick);
  // The fifth told of none: the clock ticks every 16 ms again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 8; }, 5000));
}

// The pointer passing over the window reaches nothing of the game: the ticks
// due run, and the stretch goes on.
TEST_F(TickClockTest, AnEventThatPassesTheGameByRunsTheTicksDueAndLeavesTheStretch) {
  quiet = {1000};
  clock.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() == 1; }, 5000));
  now += 40ms;
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(&taker, &enter);
  EXPECT_EQ(ticks.size(), 3U);
  now += 40ms;
  press();
  EXPECT_EQ(taker.ticksBefore, 6);
}

}  // namespace
