// The top ten's replays are read at start-up (the index) and when a new
// entry moves them down the ranks, and a long game's file is never held
// whole there, nor its events: every allocation stays below the size from
// which the C library gives a block pages of its own. A larger block freed
// would raise that size for the rest of the run, and the blocks the game
// frees later (the game-over's effect, the name dialog) would then stay in
// its heap.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_state.h"
#include "heap/largest_allocation.h"
#include "replays/replay_index.h"
#include "replays/replay_insert.h"
#include "replays/replay_store.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// glibc's M_MMAP_THRESHOLD before any large block was freed.
constexpr size_t kOwnPagesFrom = 128 * 1024;

Replay game(int16_t score, const std::string& name, long changes) {
  Replay r;
  r.date = "26/12/18";
  r.switches = ReplaySwitches{};
  r.score = score;
  r.name = name;
  r.events.push_back({1, InputChange::Down, Key::Space});
  for (long i = 1; i < changes; ++i) r.events.push_back({1 + i, i % 2 ? InputChange::Up : InputChange::Down, Key::Left});
  r.endTick = changes + 1;
  return r;
}

class ReplayReading : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    ASSERT_EQ(writeReplayFile(replayPath(folder, 0), game(900, "くぬ", 200000)), "");
    ASSERT_GT(fs::file_size(replayPath(folder, 0)), 4 * kOwnPagesFrom);
  }

  TestFolder scratch{"reppora-replay-heap"};
  fs::path folder = fs::path(scratch.path()) / "replays";
};

TEST_F(ReplayReading, TheIndexReadsALongGamesFileInSmallBlocks) {
  ReplayIndex index(folder);
  LargestAllocation watch;
  index.readAll();
  EXPECT_TRUE(index.holds(0, 900, "くぬ"));
  EXPECT_LT(watch.bytes(), kOwnPagesFrom);
}

TEST_F(ReplayReading, ANewEntryMovesALongGamesFileDownInSmallBlocks) {
  GameState table;
  table.hiScore[0] = 1000;
  table.hiName[0] = "ぴよ";
  table.hiScore[1] = 900;
  table.hiName[1] = "くぬ";
  const Replay entry = game(1000, "ぴよ", 100);
  {
    LargestAllocation watch;
    EXPECT_EQ(storeEntryReplay(folder, 0, entry, table, [] { return true; }), "");
    EXPECT_LT(watch.bytes(), kOwnPagesFrom);
  }
  EXPECT_EQ(readReplayFile(replayPath(folder, 1)).replay.score, 900) << "the long game moved down a rank";
  EXPECT_EQ(readReplayFile(replayPath(folder, 0)).replay.score, 1000);
}

}  // namespace
