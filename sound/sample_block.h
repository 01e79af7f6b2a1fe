#pragma once
// A block of the music's samples in memory pages of its own, so that a
// block let go is given back to the system at once rather than kept in the
// heap beside what is still in use: the music's read-ahead can then be
// given back while the music is stopped.

#include <cstddef>
#include <cstdint>
#include <memory>

struct SampleBlockFree {
  size_t bytes = 0;
  void operator()(int16_t* samples) const;
};
using SampleBlock = std::unique_ptr<int16_t[], SampleBlockFree>;

// Room for `count` samples, zeroed; throws std::bad_alloc without it.
SampleBlock newSampleBlock(size_t count);
