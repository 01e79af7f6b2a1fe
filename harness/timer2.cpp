#include "harness/timer2.h"

// Switching off a timer that is off changes nothing, which the title and
// ranking screens do on every tick.
void Timer2::setTimer2Enabled(bool on) {
  if (!on && !on_) return;
  on_ = on;
  countedMs_ = 0;
  if (clock_) clock_(on);
}

std::optional<int> Timer2::ticksToFiring(int ms) const {
  if (!on_) return std::nullopt;
  return (kPeriodMs - countedMs_ + ms - 1) / ms;
}

bool Timer2::countTick(int ms) {
  if (!on_) return false;
  countedMs_ += ms;
  if (countedMs_ < kPeriodMs) return false;
  countedMs_ -= kPeriodMs;
  return true;
}
