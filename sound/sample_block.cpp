/*
 * Maps pages for a block and keeps their length in its deleter for munmap.
 */
#include "sound/sample_block.h"

#include <sys/mman.h>

#include <new>

SampleBlock newSampleBlock(size_t count) {
  const size_t bytes = count * sizeof(int16_t);
  // Anonymous pages arrive zeroed.
  void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // A count of 0 throws too: mmap rejects length 0.
  if (pages == MAP_FAILED) throw std::bad_alloc();
  return SampleBlock(static_cast<int16_t*>(pages), SampleBlockFree{bytes});
}

void SampleBlockFree::operator()(int16_t* samples) const {
  if (samples) ::munmap(samples, bytes);
}
