// The harness itself: its command line, its refusals and its outputs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

#include "support/game_run.h"

namespace {

// The pattern has to match the whole output, so any other line printed to it fails the test. The
// time and the speed vary from run to run, and only their form is checked.
TEST(Harness, TimedemoReportsItsTicks) {
  GameRun run = runDemo("40 end\n", {.dumpTicks = ""});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::regex_match(run.out, std::regex(R"(40 ticks in \d+\.\d{3} s \(\d+ ticks/s\)\n)"))) << run.out;
  ASSERT_EQ(run.dumps.size(), 1u);  // without --dump-ticks: once, after the last tick
  EXPECT_EQ(run.dumps[0].value("tick").toInteger(), 40);
}

TEST(Harness, MalformedDemoIsRefusedWithItsLineNumber) {
  const char* bad[] = {"# fine\n10 down shift\n", "date 26-12-18\n", "5 up space\n3 down space\n", "x end\n",
                       "7 resize 10\n", "1 down space\n6 resize 6028851554150 480\n", "# big\n\n9223372036854775807 end\n",
                       "5 resize 640 0\n", "1 down space\n2 up space\n3 name ab\rcd\n", "2147483648 end\n",
                       "3 menu replay 11\n"};
  const char* line[] = {"line 2", "line 1", "line 2", "line 1", "line 1", "line 2", "line 3", "line 1", "line 3", "line 1", "line 1"};
  // The bound is written by hand, so a new case needs an entry in both arrays and a higher number
  // here.
  for (int i = 0; i < 11; ++i) {
    GameRun run = runDemo(bad[i]);
    EXPECT_EQ(run.exitCode, 2) << bad[i];
    EXPECT_NE(run.err.find(line[i]), std::string::npos) << run.err;
    EXPECT_TRUE(run.dumps.empty()) << bad[i];
  }
}

// An output that cannot be written, or a demo that is no file, ends the run
// with a message naming it and a non-zero exit: nothing is lost silently.
TEST(Harness, OutputsAndInputsThatFailAreReportedByName) {
  TestFolder own("reppora-harness");
  const std::string& folder = own.path();
  const std::string huge = folder + "/huge.demo";  // sparse: no disk space used
  std::ofstream(huge) << "5 end\n";
  // 300L << 20 is 314572800 bytes. The file still begins with a valid "5 end" line, so only what
  // follows that line can get it refused.
  ASSERT_EQ(truncate(huge.c_str(), 300L << 20), 0);
  // /dev/full opens normally and fails only when written to, so an error that shows up late has to
  // be noticed as well. /dev/null/frames cannot be created, because /dev/null is no folder, and
  // /dev/zero can be read without ever coming to an end.
  struct Case {
    std::vector<std::string> args;
    std::string named;
  } cases[] = {
      {{"--dump", "/dev/full"}, "/dev/full"},
      {{"--sound-log", "/dev/full"}, "/dev/full"},
      {{"--record", "/dev/full"}, "/dev/full"},
      {{"--frames", "/dev/null/frames", "--frame-ticks", "1"}, "/dev/null/frames"},
      {{"--timedemo", folder}, folder},
      {{"--timedemo", "/dev/zero"}, "/dev/zero"},
      {{"--timedemo", huge}, huge},
  };
  for (const Case& c : cases) {
    GameRun run = runDemo("date 26/12/18\n5 down space\n9 up space\n60 end\n", {.extraArgs = c.args});
    EXPECT_EQ(run.exitCode, 2) << c.args[0] << "\n" << run.err;
    EXPECT_NE(run.err.find("reppora: cannot "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
  }
}

TEST(Harness, HelpDescribesTheOptionsAndTheDemoFormat) {
  GameRun run = runDemo("1 end\n", {.dumpTicks = "", .extraArgs = {"--help"}});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* word : {"--timedemo", "--dump-ticks", "--frame-ticks", "--sound-log", "--record", "--dir",
                           "T resize W H", "T name TEXT", "--replay", "T menu replay N"}) {
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
}

// The exit code is 1 here, where a refused demo or a failed output gives 2.
TEST(Harness, MissingPictureIsReportedByName) {
  GameRun run = runDemo("5 end\n", {.extraArgs = {"--dir", "/nonexistent-reppora"}});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("message: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("sheet0.png"), std::string::npos) << run.err;
  EXPECT_TRUE(run.dumps.empty());
}

// The close on tick 30 comes before that tick is played: the last dump and the report both say 29,
// while the music's stop is logged under 30. The "40 end" line is never reached.
TEST(Harness, CloseEndsTheSessionStoppingTheMusic) {
  GameRun run = runDemo("10 down space\n30 close\n40 end\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps.back().value("tick").toInteger(), 29);
  EXPECT_EQ(run.soundLog.back(), "30 music stop BGM");
  EXPECT_NE(run.out.find("29 ticks in"), std::string::npos) << run.out;
}

}  // namespace

namespace {

// The same input in real time and back to back gives the same game.
TEST(Harness, RealTimeDemoMatchesTheTimedemo) {
  // The demo is kept to 70 ticks because one of the two runs has to wait for them in real time.
  const char* demo = "date 26/07/03\n5 down space\n9 up space\n20 down right\n26 up right\n30 down space\n"
                     "31 up space\n40 down down\n70 end\n";
  GameRun timed = runDemo(demo, {.dumpTicks = "20,45,70"});
  GameRun real = runDemo(demo, {.dumpTicks = "20,45,70", .timed = false});
  ASSERT_EQ(timed.exitCode, 0) << timed.err;
  ASSERT_EQ(real.exitCode, 0) << real.err;
  // Only the back-to-back run reports its speed, so an empty output shows that this one took the
  // other path.
  EXPECT_TRUE(real.out.empty()) << real.out;
  // Two runs that both dumped nothing would compare equal; the count rules that out.
  ASSERT_EQ(real.dumps.size(), 3u);
  EXPECT_EQ(real.dumps, timed.dumps);
  EXPECT_EQ(real.soundLog, timed.soundLog);
}

}  // namespace
