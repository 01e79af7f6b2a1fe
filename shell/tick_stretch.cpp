/*
 * Moves ticks from left_ to ran_ as they are taken; only cut() drops any.
 */
#include "shell/tick_stretch.h"

#include <algorithm>

void TickStretch::begin(Clock::time_point last, int quiet) {
  last_ = last;
  ran_ = 0;
  left_ = quiet + 1;
}

int TickStretch::takeDue(Clock::time_point now) {
  // Whole ticks elapsed less those already taken: 3 elapsed with 1 taken gives 2, which left_ then
  // caps.
  const auto due = static_cast<int>((now - last_) / kTick) - ran_;
  const int taken = std::clamp(due, 0, left_);
  ran_ += taken;
  left_ -= taken;
  return taken;
}

int TickStretch::takeAll() {
  const int taken = left_;
  ran_ += taken;
  left_ = 0;
  return taken;
}

void TickStretch::cut() { left_ = std::min(left_, 1); }
