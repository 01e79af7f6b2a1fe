// The music's blocks of samples are pages of their own: a block let go is
// no longer part of the process, so that what the music read ahead is given
// back to the system while it is stopped, not left in the heap.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "sound/sample_block.h"

namespace {

TEST(SampleBlock, StartsSilentAndIsGivenBackToTheSystemWhenLetGo) {
  constexpr size_t kSamples = 8192;
  SampleBlock block = newSampleBlock(kSamples);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(std::all_of(block.get(), block.get() + kSamples, [](int16_t s) { return s == 0; }));
  std::fill(block.get(), block.get() + kSamples, int16_t{-1});
  const uintptr_t page = static_cast<uintptr_t>(::getpagesize());
  const uintptr_t start = reinterpret_cast<uintptr_t>(block.get());
  void* pages = reinterpret_cast<void*>(start & ~(page - 1));
  const size_t bytes = (start & (page - 1)) + kSamples * sizeof(int16_t);
  std::vector<unsigned char> resident((bytes + page - 1) / page);
  ASSERT_EQ(::mincore(pages, bytes, resident.data()), 0) << "the block's pages are the process's";
  EXPECT_TRUE(std::all_of(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; }));
  block.reset();
  EXPECT_EQ(::mincore(pages, bytes, resident.data()), -1) << "the pages of a block let go are the process's no more";
  EXPECT_EQ(errno, ENOMEM);
}

}  // namespace
