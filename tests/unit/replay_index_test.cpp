// The record menu asks whether each rank has a replay. The index answers as
// reading the file would, but reads each file once: at start-up off the
// caller's thread, and again only when the file has changed.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "replays/replay_index.h"
#include "replays/replay_store.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

class ReplayIndexTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(folder); }

  static Replay entry(int16_t score, const std::string& name) {
    Replay r;
    r.date = "26/12/18";
    r.score = score;
    r.name = name;
    r.events = {{1, InputChange::Down, Key::Space}};
    r.endTick = 100 + score;
    return r;
  }
  void write(int rank, const Replay& replay) {
    ASSERT_EQ(writeReplayFile(replayPath(folder, rank), replay), "");
  }

  TestFolder scratch{"reppora-replay-index"};
  fs::path folder = fs::path(scratch.path()) / "replays";
  std::atomic<int> reads{0};
  ReplayIndex index{folder, [this](const fs::path& path) {
                      ++reads;
                      return readReplayFile(path);
                    }};
};

TEST_F(ReplayIndexTest, EachFileIsReadOnceAndAnswersAsItsReplayDoes) {
  write(0, entry(345, "くぬ"));
  std::ofstream(replayPath(folder, 1)) << "reppora 3\nnot a replay\n";
  write(2, entry(200, "くぬ"));
  write(4, entry(90, "ぴよ"));
  index.readAll();
  struct Case {
    int rank;
    int score;
    const char* name;
    bool holds;
  } cases[] = {
      {0, 345, "くぬ", true},   {0, 346, "くぬ", false}, {0, 345, "ぴよ", false},  // another entry's
      {1, 345, "くぬ", false},                                                   // damaged
      {2, 200, "くぬ", true},   {3, 100, "くぬ", false},                         // missing
      {4, 90, "ぴよ", true},    {-1, 0, "", false},     {10, 0, "", false},
  };
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      EXPECT_EQ(index.holds(c.rank, c.score, c.name), c.holds) << c.rank << " " << c.score << " " << c.name;
    }
  }
  EXPECT_EQ(reads, 4) << "the four files, once each";
}

// A file the game wrote is known without reading it, and so is one moved
// down a rank; one changed in any other way is read again.
TEST_F(ReplayIndexTest, WrittenAndMovedFilesAreKnownAndChangedOnesReadAgain) {
  write(0, entry(345, "くぬ"));
  index.readAll();
  EXPECT_TRUE(index.holds(0, 345, "くぬ"));
  write(5, entry(120, "ぴよ"));
  index.wrote(5, entry(120, "ぴよ"));
  EXPECT_TRUE(index.holds(5, 120, "ぴよ"));
  fs::rename(replayPath(folder, 0), replayPath(folder, 1));
  EXPECT_FALSE(index.holds(0, 345, "くぬ"));
  EXPECT_TRUE(index.holds(1, 345, "くぬ"));
  EXPECT_EQ(reads, 1);

  const std::string other = formatReplay(entry(3456, "くぬ"));
  std::ofstream(replayPath(folder, 1), std::ios::binary | std::ios::trunc) << other;
  EXPECT_FALSE(index.holds(1, 345, "くぬ"));
  EXPECT_TRUE(index.holds(1, 3456, "くぬ"));
  EXPECT_EQ(reads, 2);
}

}  // namespace
