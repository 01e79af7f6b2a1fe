// Reading the game's files: a file is held to its size limit by what is
// read, not only by the size the system reported when it was opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "records/safe_file.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

class SafeFileRead : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratch.path();
  }

  fs::path fileOf(size_t bytes) const {
    const fs::path path = dir / ("file" + std::to_string(bytes));
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    return path;
  }

  TestFolder scratch{"reppora-safe"};
  fs::path dir;
};

TEST_F(SafeFileRead, AFileOfExactlyTheLimitIsReadWholeAndOneByteMoreIsRefused) {
  constexpr long kLimit = 70000;  // more than one read's buffer
  FileRead atLimit = readRegularFile(fileOf(kLimit), kLimit);
  EXPECT_EQ(atLimit.error, "");
  EXPECT_EQ(atLimit.bytes, std::string(kLimit, 'x'));

  FileRead over = readRegularFile(fileOf(kLimit + 1), kLimit);
  EXPECT_EQ(over.error, "larger than 70000 bytes");
  EXPECT_EQ(over.bytes, "");
}

// A file of the proc file system reports a size of 0 when opened and then
// reads as long as it is, as a file that grows while it is read does.
TEST_F(SafeFileRead, AFileThatTurnsOutLongerThanItsReportedSizeIsHeldToTheLimit) {
  const fs::path status = "/proc/self/status";
  ASSERT_EQ(fs::file_size(status), 0u) << "the fixture needs a file whose reported size is below its length";
  FileRead whole = readRegularFile(status, 1 << 20);
  EXPECT_EQ(whole.error, "");
  EXPECT_NE(whole.bytes.find("Pid:"), std::string::npos) << "read beyond the size reported at the open";

  FileRead held = readRegularFile(status, 64);
  EXPECT_EQ(held.error, "larger than 64 bytes");
  EXPECT_EQ(held.bytes, "") << "nothing of a refused file is kept";
}

}  // namespace
