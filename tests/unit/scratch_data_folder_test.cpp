// The demo's copy of the player's records: what the game reads, as it reads
// it, and writable; nothing that would block, never end or fill the disk;
// and the copies that killed runs left are removed by the next one, but no
// folder that is someone else's or whose process still runs.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "records/data_file.h"
#include "replays/replay_insert.h"
#include "replays/replay_store.h"
#include "harness/scratch_data_folder.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

class ScratchCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    root = scratch.path();
    const char* old = std::getenv("TMPDIR");
    oldTmp = old ? old : "";
    fs::create_directories(root / "tmp");
    setenv("TMPDIR", (root / "tmp").c_str(), 1);
    folders.data = root / "data";
    folders.resources = root / "resources";
    fs::create_directories(folders.data / "replays");
    fs::create_directories(folders.resources);
    write(folders.resources / kDataFileName, "the default\n");
  }
  void TearDown() override {
    if (oldTmp.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", oldTmp.c_str(), 1);
  }

  static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> names(const fs::path& folder) const {
    std::vector<std::string> list;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) list.push_back(e.path().filename());
    std::sort(list.begin(), list.end());
    return list;
  }
  fs::path replays() const { return folders.data / "replays"; }

  TestFolder scratch{"reppora-scratch"};
  fs::path root;
  std::string oldTmp;
  GameFolders folders;
};

// The data file and the replays the game reads are copied, the data file
// writable even where the player's is not. A FIFO, a link to a device, a
// folder and a sparse file past the replays' limit are left out, as the
// game would pass them by; so is a file the game never reads.
TEST_F(ScratchCopy, HoldsWhatTheGameReadsAndIsWritable) {
  const fs::path data = folders.data / kDataFileName;
  write(data, "the player's\n");
  fs::permissions(data, fs::perms::owner_read | fs::perms::group_read);
  write(replayPath(replays(), 0), "first\n");
  write(replayPath(replays(), 9), "tenth\n");
  write(pendingInsertPath(replays()), "pending\n");
  write(replays() / "notes.txt", "not the game's\n");
  ASSERT_EQ(mkfifo(replayPath(replays(), 1).c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", replayPath(replays(), 2));
  fs::create_directory(replayPath(replays(), 3));
  write(replayPath(replays(), 4), "huge\n");
  fs::resize_file(replayPath(replays(), 4), 3L << 30);

  ScratchDataFolder scratch;
  ASSERT_EQ(scratch.make(folders), "");
  const fs::path copy = scratch.path();
  EXPECT_EQ(copy.parent_path(), root / "tmp");
  EXPECT_EQ(read(copy / kDataFileName), "the player's\n");
  EXPECT_NE(fs::status(copy / kDataFileName).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(names(copy / "replays"), (std::vector<std::string>{"01.txt", "10.txt", "pending.txt"}));
  EXPECT_EQ(read(replayPath(copy / "replays", 0)), "first\n");
  EXPECT_EQ(read(replayPath(copy / "replays", 9)), "tenth\n");
  EXPECT_EQ(read(pendingInsertPath(copy / "replays")), "pending\n");
}

// A player without a data file yet plays the demo on the installed default;
// the copy goes with the run.
TEST_F(ScratchCopy, TakesTheDefaultWithoutThePlayersFileAndGoesWithTheRun) {
  fs::path copy;
  {
    ScratchDataFolder scratch;
    ASSERT_EQ(scratch.make(folders), "");
    copy = scratch.path();
    EXPECT_EQ(read(copy / kDataFileName), "the default\n");
  }
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_TRUE(fs::is_empty(root / "tmp"));
}

// Of the folders named as copies, only one of this user's whose process is
// gone is removed: not one whose process runs, one without a process in its
// name, a link to a folder, a plain file or another user's folder.
TEST_F(ScratchCopy, CopiesOfDeadRunsAreRemovedByTheNextRun) {
  pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string dead = "reppora-demo-" + std::to_string(child) + "-";
  const std::string alive = "reppora-demo-" + std::to_string(getppid()) + "-";
  const fs::path tmp = root / "tmp";
  fs::create_directories(tmp / (dead + "aaaaaa") / "replays");
  write(tmp / (dead + "aaaaaa") / "replays" / "01.txt", "left\n");
  fs::create_directory(tmp / (alive + "bbbbbb"));
  fs::create_directory(tmp / "reppora-demo-cccccc");
  fs::create_directories(root / "elsewhere");
  write(root / "elsewhere" / "keep.txt", "keep\n");
  fs::create_directory_symlink(root / "elsewhere", tmp / (dead + "dddddd"));
  write(tmp / (dead + "eeeeee"), "a file\n");
  std::vector<std::string> kept = {alive + "bbbbbb", "reppora-demo-cccccc", dead + "dddddd", dead + "eeeeee"};
  if (geteuid() == 0) {
    fs::create_directory(tmp / (dead + "ffffff"));
    ASSERT_EQ(chown((tmp / (dead + "ffffff")).c_str(), 65534, 65534), 0);
    kept.push_back(dead + "ffffff");
  }
  std::sort(kept.begin(), kept.end());

  ScratchDataFolder scratch;
  ASSERT_EQ(scratch.make(folders), "");
  std::vector<std::string> left = names(tmp);
  left.erase(std::find(left.begin(), left.end(), scratch.path().filename()));
  EXPECT_EQ(left, kept);
  EXPECT_EQ(read(root / "elsewhere" / "keep.txt"), "keep\n");
  EXPECT_TRUE(scratch.path().filename().string().starts_with("reppora-demo-" + std::to_string(getpid()) + "-"));
}

}  // namespace
