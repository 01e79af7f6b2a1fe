#include "core/random.h"

double LcgRandom::generate() {
  x_ = static_cast<uint32_t>((static_cast<uint64_t>(x_) * 1140671485u + 12820163u) & 0xFFFFFFu);
  return x_ / 16777216.0;
}

// The generator's period is 2^24, so only the remainder of n needs stepping.
void LcgRandom::skip(long n) {
  if (n <= 0) return;
  for (long i = n % (1L << 24); i > 0; --i) generate();
  countDraws(n);
}
