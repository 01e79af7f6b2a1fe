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

}  // namespace
