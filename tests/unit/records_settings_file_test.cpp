// reppora.ini through SettingsFile: what is not a readable file of a
// settings file's size is neither waited on nor read nor written, a save
// changes only the lines of its keys, and a file whose text would not
// change is not written at all.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "records/settings_file.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratch.path();
    path = dir / "reppora.ini";
  }

  void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string text() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static long bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long value = 0;
    while (io >> name >> value)
      if (name == "rchar:") return value;
    return -1;
  }

  TestFolder scratch{"reppora-settings"};
  fs::path dir;
  fs::path path;
};

// A FIFO would block a plain open until a writer comes; the start goes on
// at once with the defaults, says why, and never writes there.
TEST_F(SettingsFileTest, AFifoIsNotWaitedOn) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  pid_t child = fork();
  if (child == 0) {
    ::alarm(30);  // a hang ends the child, so that the test fails instead of the suite
    std::string said;
    SettingsFile file(path, [&said](const std::string& why) { said += why + "\n"; });
    const bool kept = file.set("view", {{"fit", "whole"}});
    const bool ok = !kept && file.values("view") == std::map<std::string, std::string>{{"fit", "whole"}} &&
                    said == path.string() + ": not a regular file\n";
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_FALSE(WIFSIGNALED(status)) << "the open hung";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not refused once, or the value was lost";
  EXPECT_TRUE(fs::is_fifo(path));
}

// A file past the limit is refused from its size alone: a 46 MB file is not
// read, and never rewritten. One at the limit is read whole.
TEST_F(SettingsFileTest, AFileBeyondTheLimitIsNeitherReadNorWritten) {
  write("[view]\nfit=whole\n");
  fs::resize_file(path, 46L << 20);
  const auto before = fs::last_write_time(path);
  const long readBefore = bytesReadSoFar();
  std::string said;
  SettingsFile file(path, [&said](const std::string& why) { said += why + "\n"; });
  EXPECT_LT(bytesReadSoFar() - readBefore, kMaxSettingsBytes);
  EXPECT_EQ(file.value("view", "fit"), std::nullopt);
  EXPECT_FALSE(file.set("view", {{"fit", "aspect"}}));
  EXPECT_FALSE(file.set("volume", {{"music", "5"}}));
  EXPECT_EQ(said, path.string() + ": larger than 65536 bytes\n") << "said once";
  EXPECT_EQ(fs::file_size(path), 46u << 20);
  EXPECT_EQ(fs::last_write_time(path), before);

  std::string atLimit = "[view]\nfit=whole\n;";
  atLimit.resize(kMaxSettingsBytes, ';');
  write(atLimit);
  EXPECT_EQ(SettingsFile(path, {}).value("view", "fit"), "whole");
}

// The player's comments, other groups and keys stay; an unchanged value
// leaves the file untouched (the same inode, no new file), a changed one
// rewrites its own line only.
TEST_F(SettingsFileTest, ASaveChangesOnlyItsOwnLinesAndOnlyWhenTheyChange) {
  const std::string mine =
      "; my settings\r\n[view]\r\nfullscreen=false\r\nfit = whole\r\nzoom=2\r\n\r\n[other]\r\nfit=mine\r\n";
  write(mine);
  struct stat before {};
  ::stat(path.c_str(), &before);
  SettingsFile file(path, {});
  EXPECT_TRUE(file.set("view", {{"fit", "whole"}, {"fullscreen", "false"}}));
  struct stat after {};
  ::stat(path.c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino) << "rewritten with the same text";
  EXPECT_EQ(text(), mine);

  EXPECT_TRUE(file.set("view", {{"fit", "aspect"}, {"colourAid", "true"}}));
  EXPECT_EQ(text(),
            "; my settings\r\n[view]\r\nfullscreen=false\r\nfit=aspect\r\nzoom=2\r\ncolourAid=true\n\r\n[other]\r\n"
            "fit=mine\r\n");
  EXPECT_TRUE(file.set("volume", {{"music", "5"}}));
  EXPECT_TRUE(text().ends_with("fit=mine\r\n\n[volume]\nmusic=5\n")) << text();
  EXPECT_EQ(SettingsFile(path, {}).values("view"),
            (std::map<std::string, std::string>{{"colourAid", "true"}, {"fit", "aspect"}, {"fullscreen", "false"},
                                                {"zoom", "2"}}));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a lock or temporary file left";
}

}  // namespace
