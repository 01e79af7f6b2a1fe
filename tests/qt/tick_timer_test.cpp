// The window's tick timer: every period on the kernel's schedule, and
// otherwise as a QTimer: never before its time, a firing never inside the
// one before it (when that one runs an event loop of its own), and after a
// firing late by more than a period the next one a whole period after it.
// Where no timerfd can be had, a QTimer does the work.

#include <gtest/gtest.h>
#include <cerrno>

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>
#include <vector>

#include "shell/qt_tick_timer.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr auto kPeriod = 16ms;

struct Firings {
  std::vector<Clock::time_point> at;
  int depth = 0;
  int deepest = 0;
};

TEST(TickTimer, FiresNoEarlierThanAPeriodAfterItsStartAndAfterEachOther) {
  Firings f;
  QtTickTimer timer(kPeriod, [&] { f.at.push_back(Clock::now()); });
  ASSERT_TRUE(timer.onTimerFd());
  const Clock::time_point start = Clock::now();
  timer.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.at.size() >= 4; }, 5000));
  timer.stop();
  EXPECT_GE(f.at[0] - start, kPeriod);
  // The kernel's schedule: the n-th firing no earlier than n periods on.
  for (size_t i = 0; i < f.at.size(); ++i) EXPECT_GE(f.at[i] - start, kPeriod * static_cast<int>(i + 1)) << i;
}

TEST(TickTimer, AFiringLateByMoreThanAPeriodIsFollowedByTheNextAPeriodAfterIt) {
  Firings f;
  QtTickTimer timer(kPeriod, [&] {
    f.at.push_back(Clock::now());
    // The first firing holds the thread for three and a half periods.
    if (f.at.size() == 1) std::this_thread::sleep_for(kPeriod * 7 / 2);
  });
  timer.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.at.size() >= 3; }, 5000));
  timer.stop();
  // The late one comes at once after the first; the one after it a whole
  // period later, not at the next point of the old schedule (half a period).
  // The late one's time is taken after the timer is set again, so a thread
  // held up in between sees less than a period: the bound lies between.
  EXPECT_GE(f.at[2] - f.at[1], kPeriod * 3 / 4);
}

TEST(TickTimer, AFiringThatRunsAnEventLoopOfItsOwnIsNotEnteredAgain) {
  Firings f;
  QtTickTimer timer(kPeriod, [&] {
    f.at.push_back(Clock::now());
    f.deepest = std::max(f.deepest, ++f.depth);
    if (f.at.size() == 1) {
      QEventLoop loop;
      QTimer::singleShot(kPeriod * 4, &loop, &QEventLoop::quit);
      loop.exec();
    }
    --f.depth;
  });
  timer.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.at.size() >= 3; }, 5000));
  timer.stop();
  EXPECT_EQ(f.deepest, 1);
  EXPECT_GE(f.at[1] - f.at[0], kPeriod * 4);
}

TEST(TickTimer, StoppedItFiresNoMore) {
  int fired = 0;
  QtTickTimer timer(kPeriod, [&] { ++fired; });
  timer.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired >= 1; }, 5000));
  timer.stop();
  const int stoppedAt = fired;
  // Another timer's firings show time passing for it.
  int other = 0;
  QtTickTimer clock(kPeriod, [&] { ++other; });
  clock.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return other >= 4; }, 5000));
  EXPECT_EQ(fired, stoppedAt);
  EXPECT_FALSE(timer.isActive());
}

// The kernel refuses a timerfd, as it does a process at its limit of open
// descriptors.
TEST(TickTimer, WithoutATimerFdItTicksOnAQTimer) {
  int fired = 0;
  QtTickTimer timer(kPeriod, [&] { ++fired; }, [] {
    errno = EMFILE;
    return -1;
  });
  EXPECT_FALSE(timer.onTimerFd());
  timer.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 3; }, 5000));
}

}  // namespace
