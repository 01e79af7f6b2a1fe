// The demo parser's limits: the largest tick and window side are read as
// they are, one more is refused with its line.

#include <gtest/gtest.h>

#include "harness/demo_script.h"

namespace {

TEST(DemoScript, NumbersAtTheLimitsAreReadAndOneMoreIsRefused) {
  DemoParseResult read = parseDemo("1 resize 32767 1\n2 resize 1 32767\n2147483647 end\n");
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.script.events.size(), 3u);
  EXPECT_EQ(read.script.events[0].width, 32767);
  EXPECT_EQ(read.script.events[0].height, 1);
  EXPECT_EQ(read.script.events[1].height, 32767);
  EXPECT_EQ(read.script.events[2].tick, 2147483647);

  const struct {
    const char* text;
    const char* error;
  } refused[] = {
      {"2147483648 end\n", "line 1: expected a tick number from 1 to 2147483647"},
      {"0 end\n", "line 1: expected a tick number from 1 to 2147483647"},
      {"1 resize 32768 480\n", "line 1: a width and a height from 1 to 32767"},
      {"1 resize 640 32768\n", "line 1: a width and a height from 1 to 32767"},
      {"1 resize 0 480\n", "line 1: a width and a height from 1 to 32767"},
  };
  for (const auto& c : refused) EXPECT_EQ(parseDemo(c.text).error, c.error) << c.text;
}

// Player 2's key events carry the p2 word, are read back as player 2's and
// written as they were read; p2 goes only with a key event.
TEST(DemoScript, PlayerTwosKeysAreReadAndWrittenWithTheirWord) {
  const std::string text = "5 p2 down left\n5 down left\n9 p2 up left\n";
  DemoParseResult read = parseDemo(text);
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.script.events.size(), 3u);
  EXPECT_EQ(read.script.events[0].player, Player::Two);
  EXPECT_EQ(read.script.events[1].player, Player::One);
  std::string written;
  for (const DemoEvent& e : read.script.events) written += formatDemoEvent(e) + "\n";
  EXPECT_EQ(written, text);
  for (const char* refused : {"1 p2 menu pause\n", "1 p2 end\n", "1 p2 down\n", "1 p2\n"})
    EXPECT_FALSE(parseDemo(refused).ok()) << refused;
}

}  // namespace
