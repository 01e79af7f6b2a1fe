// The versus tally's own file: read back as written, refused whole when it
// is damaged or not a regular file, and replaced as the player's alone.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "records/versus_tally.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Saves and loads the versus tally at a path in a scratch folder, checking both the exact text on
// disk and the fault, message and tally that come back. Tests plant bad content with write() or
// mkfifo and then load it, or save someTally() and read it back. The fault tells a missing file
// from a damaged or an unread one, and the tally beside such a fault is expected to be empty.
class VersusTallyFile : public ::testing::Test {
 protected:
  // The temporary stream truncates the old text and closes at the end of the statement, so a load
  // on the next line sees this text whole and nothing of an earlier case.
  void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
  std::string read() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  TestFolder folder{"reppora-tally"};
  // Built from folder, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  fs::path path = folder / kVersusTallyFileName;
};

// ComputerNormal is left at its default, yet the saved text must still hold its line, as 0 0 0.
// The rows differ, so two swapped ones would show.
VersusTally someTally() {
  VersusTally t;
  t.of(VersusKind::ComputerEasy) = {3, 1, 0};
  t.of(VersusKind::ComputerHard) = {0, 12, 2};
  t.of(VersusKind::TwoPlayers) = {7, 5, 1};
  return t;
}

TEST_F(VersusTallyFile, AMissingFileIsAnEmptyTallyAndASavedOneReadsBack) {
  const TallyLoad none = loadVersusTally(path);
  EXPECT_EQ(none.fault, TallyFault::Missing);
  EXPECT_EQ(none.tally, VersusTally{});

  ASSERT_EQ(saveVersusTally(path, someTally()), "");
  EXPECT_EQ(read(),
            "reppora versus tally 1\ncomputer-easy 3 1 0\ncomputer-normal 0 0 0\ncomputer-hard 0 12 2\ntwo 7 5 1\n");
  struct stat st{};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const TallyLoad back = loadVersusTally(path);
  EXPECT_EQ(back.fault, TallyFault::None) << back.message;
  EXPECT_EQ(back.tally, someTally());
}

TEST_F(VersusTallyFile, ADamagedFileIsRefusedWhole) {
  // With their line breaks the lines are 20, 22, 21 and 10 bytes long, and the cuts below depend
  // on it: substr(20) drops the computer-easy line, size() - 10 drops the two line, and 20, 22 and
  // 42 swap the first two lines.
  const std::string good = "computer-easy 3 1 0\ncomputer-normal 0 0 0\ncomputer-hard 0 12 2\ntwo 7 5 1\n";
  const std::string header = "reppora versus tally 1\n";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "0 lines, not 5"},
      {header + good.substr(0, good.size() - 10), "4 lines, not 5"},
      {"reppora versus tally 2\n" + good, "line 1 is not the header"},
      {header + "computer-easy 3 1\n" + good.substr(20), "line 2 is not the computer-easy line"},
      {header + "computer-easy 3 -1 0\n" + good.substr(20), "line 2 is not the computer-easy line"},
      {header + "computer-easy 3 1 0 \n" + good.substr(20), "line 2 is not the computer-easy line"},
      {header + "computer-easy 3 1 9999999999\n" + good.substr(20), "line 2 is not the computer-easy line"},
      {header + good.substr(20, 22) + good.substr(0, 20) + good.substr(42), "line 2 is not the computer-easy line"},
      {header + good + "two 1 1 1\n", "6 lines, not 5"},
  };
  for (const auto& c : cases) {
    write(c.text);
    const TallyLoad load = loadVersusTally(path);
    EXPECT_EQ(load.fault, TallyFault::Damaged) << c.text;
    EXPECT_EQ(load.message, c.message) << c.text;
    // Good rows ahead of the damage must not get through either, as when only the last line is
    // gone.
    EXPECT_EQ(load.tally, VersusTally{}) << c.text;
  }
}

TEST_F(VersusTallyFile, AFileTooLargeIsNotRead) {
  // 23 bytes of valid header and 5000 spaces, 5023 in all. Parsed, this would count as Damaged;
  // Unread says it never got that far.
  write("reppora versus tally 1\n" + std::string(5000, ' '));
  const TallyLoad load = loadVersusTally(path);
  EXPECT_EQ(load.fault, TallyFault::Unread);
  EXPECT_EQ(load.tally, VersusTally{});
}

// A FIFO at the file's name is neither waited on when read nor replaced.
TEST_F(VersusTallyFile, AFifoIsNeitherReadNorReplaced) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const TallyLoad load = loadVersusTally(path);
  EXPECT_EQ(load.fault, TallyFault::Unread);
  EXPECT_NE(saveVersusTally(path, someTally()), "");
  // symlink_status looks at the name itself and follows no link.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path)));
}

// A save keeps the mode the player gave the file.
TEST_F(VersusTallyFile, ASaveKeepsTheOldFilesMode) {
  // No valid tally, so the save must not depend on reading the old file.
  write("x");
  // chmod is not subject to the umask, and the group's read bit tells a kept mode from the 0600 of
  // a new file.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(saveVersusTally(path, someTally()), "");
  struct stat st{};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(loadVersusTally(path).tally, someTally());
}

}  // namespace
