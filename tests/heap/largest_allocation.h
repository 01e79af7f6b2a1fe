#pragma once
// The largest single allocation made through operator new, on any thread,
// while a watch is on: this binary replaces operator new with one that
// notes each size before it allocates as usual.

#include <cstddef>

class LargestAllocation {
 public:
  LargestAllocation();
  ~LargestAllocation();
  LargestAllocation(const LargestAllocation&) = delete;
  LargestAllocation& operator=(const LargestAllocation&) = delete;

  // The largest since the watch began, in bytes.
  size_t bytes() const;
};
