// The names the game saves under (the data file, a replay, the settings
// file) may hold something that is not the game's: a FIFO, a socket, a
// folder, a device node, or a link to one. A save refuses it, says why, and
// leaves it exactly as it was. What the game makes there itself is the
// player's alone: folders 0700, files 0600.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "records/data_file.h"
#include "records/settings_file.h"
#include "records/top_ten.h"
#include "replays/replay_store.h"
#include "support/first_window.h"
#include "support/store_replay.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;


// What lies at a name, and where a link there points, down to the inode.
struct Snapshot {
  struct stat at {};
  std::string link;
  struct stat target {};
  bool operator==(const Snapshot& o) const {
    auto same = [](const struct stat& a, const struct stat& b) {
      return a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_rdev == b.st_rdev && a.st_size == b.st_size &&
             a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    };
    return same(at, o.at) && link == o.link && same(target, o.target);
  }
};

Snapshot snapshot(const fs::path& path) {
  Snapshot s;
  ::lstat(path.c_str(), &s.at);
  if (S_ISLNK(s.at.st_mode)) {
    s.link = fs::read_symlink(path);
    ::stat(path.c_str(), &s.target);
  }
  return s;
}

class ForeignFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratch.path();
    defaultRanking(s);
    oldMask = ::umask(022);
  }
  void TearDown() override {
    ::umask(oldMask);
    for (int fd : sockets) ::close(fd);
  }

  // Makes the thing at path; false when this user may not (a device node
  // needs root).
  bool make(const std::string& kind, const fs::path& path) {
    if (kind == "a FIFO") return ::mkfifo(path.c_str(), 0600) == 0;
    if (kind == "a folder") return fs::create_directory(path);
    if (kind == "a copy of /dev/null") return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    sockets.push_back(fd);
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }

  TestFolder scratch{"reppora-foreign"};
  fs::path dir;
  GameState s;
  FirstWindow window;
  mode_t oldMask = 0;
  std::vector<int> sockets;
};

struct Saver {
  const char* what;
  fs::path name;  // under the test's folder
  // Saves; returns what it said, "" when it said it saved.
  std::function<std::string(const fs::path& path, const GameState& s, const WindowGeometry& window)> save;
};

const Saver kSavers[] = {
    {"the data file", kDataFileName,
     [](const fs::path& path, const GameState& s, const WindowGeometry& window) {
       std::optional<DataFileError> error = saveData(path, s, window);
       return error ? error->message : "";
     }},
    {"a replay", "replays/01.txt",
     [](const fs::path& path, const GameState&, const WindowGeometry&) {
       Replay replay;
       replay.date = "26/12/18";
       replay.score = 100;
       replay.name = "くぬ";
       replay.endTick = 100;
       return insertReplay(path.parent_path(), 0, replay);
     }},
    {"the settings file", "reppora.ini",
     [](const fs::path& path, const GameState&, const WindowGeometry&) {
       std::string said;
       SettingsFile file(path, [&said](const std::string& why) { said += why; });
       return file.set("view", {{"fit", "whole"}}) ? "" : said;
     }},
};

TEST_F(ForeignFiles, WhatIsNoRegularFileIsNeverReplaced) {
  const char* kinds[] = {"a FIFO", "a socket", "a folder", "a copy of /dev/null"};
  for (const Saver& saver : kSavers) {
    for (const char* kind : kinds) {
      for (bool throughLink : {false, true}) {
        const std::string row = std::string(saver.what) + " is " + (throughLink ? "a link to " : "") + kind;
        fs::remove_all(dir / "replays");
        fs::create_directory(dir / "replays");
        const fs::path path = dir / saver.name;
        const fs::path thing = throughLink ? path.parent_path() / "thing" : path;
        fs::remove_all(path);
        fs::remove_all(thing);
        if (!make(kind, thing)) {
          ASSERT_NE(geteuid(), 0u) << row << ": cannot be made";
          continue;
        }
        if (throughLink) fs::create_symlink("thing", path);
        const Snapshot before = snapshot(path);
        const std::string said = saver.save(path, s, window);
        EXPECT_NE(said.find("not a regular file"), std::string::npos) << row << ": " << said;
        EXPECT_TRUE(snapshot(path) == before) << row << ": changed";
        for (const fs::directory_entry& e : fs::directory_iterator(path.parent_path())) {
          const std::string name = e.path().filename();
          EXPECT_EQ(name.find(".tmp"), std::string::npos) << row << ": left " << name;
        }
      }
    }
  }
}

// A link to a regular file is saved through, as before.
TEST_F(ForeignFiles, ALinkToARegularFileIsSavedThrough) {
  for (const Saver& saver : kSavers) {
    fs::remove_all(dir / "replays");
    fs::create_directory(dir / "replays");
    const fs::path path = dir / saver.name;
    fs::remove_all(path);
    std::ofstream(dir / "target") << "old";
    fs::create_symlink(fs::absolute(dir / "target"), path);
    EXPECT_EQ(saver.save(path, s, window), "") << saver.what;
    EXPECT_NE(fs::file_size(path), 3u) << saver.what;
    fs::remove(dir / "target");
  }
}

// umask 022 would give 0755 folders and 0644 files: each one the game makes
// is 0700 or 0600 all the same, the folders above the file too.
TEST_F(ForeignFiles, WhatTheGameMakesIsThePlayersAlone) {
  for (const Saver& saver : kSavers) {
    const fs::path top = dir / "made";
    fs::remove_all(top);
    const bool makesFolders = saver.name.has_parent_path() || std::string(saver.what) == "the settings file";
    const fs::path path = makesFolders ? top / "config" / saver.name : dir / saver.name;
    if (!makesFolders) fs::remove(path);
    EXPECT_EQ(saver.save(path, s, window), "") << saver.what;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0) << saver.what;
    EXPECT_EQ(st.st_mode & 07777, 0600u) << saver.what;
    for (fs::path folder = path.parent_path(); makesFolders && folder != dir; folder = folder.parent_path()) {
      ASSERT_EQ(::stat(folder.c_str(), &st), 0) << saver.what << ": " << folder;
      EXPECT_EQ(st.st_mode & 07777, 0700u) << saver.what << ": " << folder;
    }
  }
}

}  // namespace
