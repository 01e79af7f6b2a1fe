#pragma once
// A stretch of ticks that the window lets pass without waking for each one:
// after a tick, the ticks known to show nothing new are left to run later,
// together with the tick after them, at that tick's time. Anything that comes
// in between first has the ticks that would have run by then run, so each
// tick still sees exactly the input it would have seen.

#include <chrono>

#include "harness/demo_driver.h"

class TickStretch {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kTick{DemoDriver::kTickMs};

  // After the tick due at `last`, the next `quiet` ticks show nothing new;
  // the one after them may.
  void begin(Clock::time_point last, int quiet);
  // Whether ticks of the stretch are still to run.
  bool active() const { return left_ > 0; }
  // The ticks of the stretch due by `now` and not run yet, now counted as run.
  int takeDue(Clock::time_point now);
  // All the ticks still to run, for the wake at the stretch's end.
  int takeAll();
  // Something reached the game between ticks: the stretch ends with the
  // next tick due.
  void cut();
  // When the stretch's last tick is due, which the window wakes for.
  Clock::time_point end() const { return last_ + kTick * (ran_ + left_); }
  // When the last tick counted as run was due.
  Clock::time_point lastDue() const { return last_ + kTick * ran_; }

 private:
  Clock::time_point last_;
  int ran_ = 0;
  int left_ = 0;
};
