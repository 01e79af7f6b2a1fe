#pragma once
// A Random that hands out the values a test queues, then falls back to 0.5
// (a value that picks no "one in n" remark); it keeps count of every draw.

#include <deque>

#include "core/random.h"

class ScriptedRandom : public Random {
 public:
  std::deque<double> queued;
  double fallback = 0.5;

  void push(double r) { queued.push_back(r); }

 protected:
  double generate() override {
    if (queued.empty()) return fallback;
    double r = queued.front();
    queued.pop_front();
    return r;
  }
};
