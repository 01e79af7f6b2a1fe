#pragma once
// The one random generator of the program. It is never seeded, so every run
// repeats the same sequence; `draws` counts the values taken since start-up.

#include <cstdint>

class Random {
 public:
  virtual ~Random() = default;
  // A uniform value r with 0 <= r < 1.
  double next() {
    ++draws_;
    return generate();
  }
  // Int(r * n): a whole number from 0 to n - 1.
  int16_t pick(int16_t n) { return static_cast<int16_t>(next() * n); }
  long draws() const { return draws_; }

 protected:
  virtual double generate() = 0;
  void countDraws(long n) { draws_ += n; }

 private:
  long draws_ = 0;
};

// A 24-bit linear congruential generator: x := (x * 1140671485 + 12820163)
// mod 2^24, r = x / 2^24, from a fixed start value. Cheap, and its sequence is
// the same on every machine.
class LcgRandom : public Random {
 public:
  // Takes n values unseen, as the game would have drawn them; a fresh
  // generator skipped by draws() of another stands where that one stands.
  void skip(long n);

 protected:
  double generate() override;

 private:
  uint32_t x_ = 0x50000;
};
