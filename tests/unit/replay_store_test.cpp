// The replay files on disk: written through a temporary file nothing can
// redirect and that never outlives a failed write, read only when they are
// regular files of a replay's size, and moved down the ranks with each new
// entry.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/game_state.h"
#include "replays/replay_store.h"
#include "support/store_replay.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

class ReplayFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root = scratch.path();
    folder = root / "replays";
    fs::create_directory(folder);
  }

  static Replay entry(int16_t score) {
    Replay r;
    r.date = "26/12/18";
    r.score = score;
    r.name = "くぬ";
    r.events = {{1, InputChange::Down, Key::Space}};
    r.endTick = 100 + score;
    return r;
  }
  static std::string bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> names() const {
    std::vector<std::string> list;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) list.push_back(e.path().filename());
    std::sort(list.begin(), list.end());
    return list;
  }

  TestFolder scratch{"reppora-replays"};
  fs::path root;
  fs::path folder;
};

// A link planted at the temporary file's name is never written through.
TEST_F(ReplayFiles, ALinkAtTheTemporaryNameIsNotFollowed) {
  const fs::path outside = root / "outside.txt";
  std::ofstream(outside) << "keep me\n";
  fs::create_symlink(outside, folder / "01.txt.tmp");
  ASSERT_EQ(insertReplay(folder, 0, entry(345)), "");
  EXPECT_EQ(bytes(outside), "keep me\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "01.txt")));
  EXPECT_EQ(readReplayFile(folder / "01.txt").replay.score, 345);
  EXPECT_EQ(names(), std::vector<std::string>{"01.txt"});
}

// A disk that fills up mid-write leaves no temporary file, and the earlier
// replay of the rank is still whole.
TEST_F(ReplayFiles, AFullDiskLeavesNoTemporaryFile) {
  ASSERT_EQ(insertReplay(folder, 9, entry(20)), "");
  const std::string before = bytes(folder / "10.txt");
  Replay big = entry(30);
  for (long t = 2; t < 2000; ++t) big.events.push_back({t, InputChange::Pause, Key::Space});
  big.endTick = 3000;
  pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(insertReplay(folder, 9, big).empty() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write was reported as done";
  EXPECT_EQ(names(), std::vector<std::string>{"10.txt"});
  EXPECT_EQ(bytes(folder / "10.txt"), before);
}

// A new entry drops the old tenth's file even when no rank above it had one.
TEST_F(ReplayFiles, ANewEntryRemovesAStaleTenth) {
  std::ofstream(folder / "10.txt") << "stale\n";
  ASSERT_EQ(insertReplay(folder, 3, entry(200)), "");
  EXPECT_EQ(names(), std::vector<std::string>{"04.txt"});
}

// What is no replay is refused at once, never read to its end or waited on.
TEST_F(ReplayFiles, OnlyRegularFilesOfAReplaysSizeAreRead) {
  const fs::path fifo = folder / "fifo.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path zero = folder / "zero.txt";
  fs::create_symlink("/dev/zero", zero);
  const fs::path huge = folder / "huge.txt";
  { std::ofstream(huge) << formatReplay(entry(5)); }
  fs::resize_file(huge, kMaxReplayBytes + 1);
  const struct {
    fs::path path;
    const char* error;
  } cases[] = {
      {fifo, "not a regular file"},
      {zero, "not a regular file"},
      {folder, "not a regular file"},
      {huge, "larger than 16777216 bytes"},
      {folder / "missing.txt", "cannot open: No such file or directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(readReplayFile(c.path).error, c.error) << c.path;
}

// A replay followed by a comment that fills the file to the limit is read.
TEST_F(ReplayFiles, AReplayOfExactlyTheSizeLimitIsRead) {
  const fs::path path = folder / "full.txt";
  { std::ofstream(path) << formatReplay(entry(5)) << "#"; }
  fs::resize_file(path, kMaxReplayBytes);
  ReplayLoad load = readReplayFile(path);
  EXPECT_EQ(load.error, "");
  EXPECT_EQ(load.replay.score, 5);
}

}  // namespace

// A replay saved to share goes wherever the player points, but only over a
// regular file or where nothing is: a FIFO there would hang the game in
// the open, and a folder is no file to replace.
TEST_F(ReplayFiles, AReplaySavedToShareReplacesOnlyARegularFile) {
  const fs::path fifo = root / "fifo.txt", folderThere = root / "folder.txt", plain = root / "plain.txt",
                 fresh = root / "fresh.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folderThere);
  std::ofstream(plain) << "an older replay\n";
  const struct {
    fs::path path;
    bool written;
  } cases[] = {{fresh, true}, {plain, true}, {fifo, false}, {folderThere, false}};
  for (const auto& c : cases) {
    const std::string error = writeReplayFile(c.path, entry(5));
    EXPECT_EQ(error.empty(), c.written) << c.path << ": " << error;
    if (c.written) {
      EXPECT_EQ(bytes(c.path), formatReplay(entry(5))) << c.path;
    }
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(folderThere) && fs::is_empty(folderThere));
}
