#include "core/random.h"

double LcgRandom::generate() {
  x_ = static_cast<uint32_t>((static_cast<uint64_t>(x_) * 1140671485u + 12820163u) & 0xFFFFFFu);
  return x_ / 16777216.0;
}
