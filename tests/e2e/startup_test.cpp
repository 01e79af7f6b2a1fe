// Start-up and shutdown around the data file, and the one-copy rule.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

#include "support/game_run.h"

namespace {

using namespace std::chrono_literals;

const std::string kCrLf = "\r\n";

TEST(Startup, WithoutADataFileTheDefaultsAreWrittenAndTheGameEnds) {
  GameRun run = runDemo("5 end\n", {.dataFile = std::nullopt});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("message: 申し訳ありません。ポルタン.datファイルを修正いたします。 \n"), std::string::npos)
      << run.err;
  EXPECT_TRUE(run.dumps.empty());  // no tick ran
  EXPECT_EQ(run.dataFile(), shippedDataFile());
}

TEST(Startup, DamagedFileIsRewrittenFromWhatWasReadBeforeTheFault) {
  std::string file = shippedDataFile();
  file.replace(file.find(" 300 "), 5, " 777 ");     // line 12
  file.replace(file.find(" 5145 "), 6, "wide");    // line 22
  GameRun run = runDemo("5 end\n", {.dataFile = file});
  EXPECT_EQ(run.exitCode, 1);
  std::string expected = shippedDataFile();
  expected.replace(expected.find(" 300 "), 5, " 777 ");
  EXPECT_EQ(run.dataFile(), expected);
}

TEST(Startup, ClosingDuringPlaySavesTheTopTenAsItStoodBeforeTheGame) {
  std::string file = shippedDataFile();
  file.replace(file.find(" 120 "), 5, " 121 ");
  GameRun run = runDemo("10 down space\n14 up space\n200 close\n", {.dataFile = file});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps.back().value("mode").toInteger(), 1);
  EXPECT_EQ(run.dataFile(), file);
  EXPECT_EQ(run.soundLog.back(), "200 music stop BGM");
}

TEST(Startup, EndingADemoWritesNothing) {
  std::string file = shippedDataFile();
  file.replace(file.find(" 0 " + kCrLf), 3, " 1 ");  // saved while minimised
  GameRun run = runDemo("30 end\n", {.dataFile = file});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dataFile(), file);
}

// A second copy for the same program directory ends at once, silently, and
// leaves the first and its data file alone.
TEST(Startup, ASecondCopyEndsAtOnce) {
  char pattern[] = "/tmp/reppora-twice-XXXXXX";
  std::string dir = mkdtemp(pattern);
  makeProgramDir(dir + "/game", shippedDataFile());
  std::string demo = dir + "/long.demo";
  std::system(("printf '200 end\\n' > " + demo).c_str());
  std::string first = "QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy " + std::string(GAME_EXE) + " --dir " + dir +
                      "/game --demo " + demo + " --dump " + dir + "/first.jsonl --frames " + dir +
                      "/frames --frame-ticks 1 >/dev/null 2>&1 &";
  std::system(first.c_str());
  // The first copy holds the lock once it has shown its first frame.
  const std::string shown = dir + "/frames/000001.png";
  for (int i = 0; i < 200 && !std::filesystem::exists(shown); ++i) std::this_thread::sleep_for(50ms);
  ASSERT_TRUE(std::filesystem::exists(shown)) << "the first copy showed no frame within 10 s";
  std::string second = "QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy " + std::string(GAME_EXE) + " --dir " + dir + "/game --timedemo " +
                       demo + " --dump " + dir + "/second.jsonl >" + dir + "/second.txt 2>&1";
  int status = std::system(second.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(readLines(dir + "/second.txt").empty());
  EXPECT_TRUE(readLines(dir + "/second.jsonl").empty());
  for (int i = 0; i < 100 && readLines(dir + "/first.jsonl").empty(); ++i) std::this_thread::sleep_for(100ms);
  EXPECT_EQ(readLines(dir + "/first.jsonl").size(), 1u);  // the first ran to its end
  std::system(("rm -rf " + dir).c_str());
}

// A game that ends with a score below the tenth entry saves nothing.
TEST(Startup, ALowScoreLeavesTheTopTenAlone) {
  GameRun run = runDemo("date 26/12/18\n10 down space\n14 up space\n3000 end\n", {.dumpTicks = ""});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_LT(run.dumps.back().value("score").toInteger(), 120);
  EXPECT_EQ(run.dataFile(), shippedDataFile());
}

}  // namespace

namespace {

// The golden game opens the name dialog on tick 6155; closing the window
// then loses the pending entry.
TEST(Startup, ClosingTheGoldenGameWhileItsNameDialogIsOpenLosesTheEntry) {
  std::string demo;
  for (const std::string& line : readLines(std::string(SOURCE_DIR) + "/tests/e2e/golden/game.demo")) {
    if (line.find(" name ") == std::string::npos && line.find(" end") == std::string::npos) demo += line + "\n";
  }
  GameRun run = runDemo(demo + "6166 close\n", {.dumpTicks = "6165"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.at(6165).value("form2Visible").toBool());
  EXPECT_EQ(run.dataFile(), shippedDataFile());
}

TEST(Startup, AMaximisedWindowIsRestoredAndSavedSo) {
  std::string file = shippedDataFile();
  file.replace(file.rfind(" 0 "), 3, " 2 ");
  GameRun run = runDemo("20 close\n", {.dataFile = file});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::string saved = run.dataFile().value_or("");
  EXPECT_EQ(saved.substr(saved.size() - 5), " 2 \r\n");
}

}  // namespace

namespace {

// A copy that was killed leaves its lock file behind; the next start must
// not take it for a running copy.
TEST(Startup, ACopyThatDiedDoesNotHoldTheGameBack) {
  char pattern[] = "/tmp/reppora-killed-XXXXXX";
  std::string dir = mkdtemp(pattern);
  makeProgramDir(dir + "/game", shippedDataFile());
  std::system(("printf '2000 end\\n' > " + dir + "/long.demo").c_str());
  std::string first = "QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy exec " + std::string(GAME_EXE) + " --dir " +
                      dir + "/game --demo " + dir + "/long.demo --frames " + dir +
                      "/frames --frame-ticks 1 >/dev/null 2>&1 & echo $! > " + dir + "/pid";
  std::system(first.c_str());
  const std::string shown = dir + "/frames/000001.png";
  for (int i = 0; i < 200 && !std::filesystem::exists(shown); ++i) std::this_thread::sleep_for(50ms);
  ASSERT_TRUE(std::filesystem::exists(shown)) << "the first copy showed no frame within 10 s";
  std::system(("kill -9 $(cat " + dir + "/pid); sleep 0.3").c_str());

  GameRun run = runDemo("5 end\n", {.dumpTicks = "", .extraArgs = {"--dir", dir + "/game"}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.dumps.size(), 1u);
  std::system(("rm -rf " + dir).c_str());
}

}  // namespace

namespace {

struct Shell {
  int exitCode;
  std::vector<std::string> err;
};

// Runs a shell command line with standard error caught in a file of dir.
Shell shell(const std::string& dir, const std::string& command) {
  int status = std::system((command + " 2>" + dir + "/err.txt").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readLines(dir + "/err.txt")};
}

// Without an X display the game says so in one line and ends with 1, for a
// display that is not set and for one that cannot be opened.
TEST(Startup, WithoutADisplayOneLineSaysSo) {
  char pattern[] = "/tmp/reppora-nodisplay-XXXXXX";
  const std::string dir = mkdtemp(pattern);
  int unused = 90;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(unused))) ++unused;
  const struct {
    std::string env;
    std::string says;
  } cases[] = {{"env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb", "reppora: no X display: DISPLAY is not set"},
               {"env -u WAYLAND_DISPLAY DISPLAY=:" + std::to_string(unused) + " QT_QPA_PLATFORM=", "reppora: cannot open the X display :" + std::to_string(unused)}};
  for (const auto& c : cases) {
    Shell run = shell(dir, c.env + " " + std::string(GAME_EXE) + " --dir " + dir);
    EXPECT_EQ(run.exitCode, 1) << c.env;
    ASSERT_EQ(run.err.size(), 1u) << c.env;
    EXPECT_EQ(run.err[0], c.says);
  }
  std::filesystem::remove_all(dir);
}

// Relative paths name places under the folder the game was started in, also
// after the game has made its own folder the current one.
TEST(Startup, RelativePathsAreTakenFromWhereTheGameStarted) {
  char pattern[] = "/tmp/reppora-relative-XXXXXX";
  const std::string dir = mkdtemp(pattern);
  makeProgramDir(dir + "/game", shippedDataFile());
  std::system(("printf '5 down space\\n9 up space\\n40 close\\n' > " + dir + "/in.demo").c_str());
  Shell run = shell(dir, "cd " + dir + " && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy " + std::string(GAME_EXE) +
                             " --dir game --timedemo in.demo --dump out/../dump.jsonl --sound-log sound.log"
                             " --frames frames --frame-ticks 1 --record again.demo >/dev/null");
  std::string err;
  for (const std::string& line : run.err) err += line + "\n";
  EXPECT_EQ(run.exitCode, 0) << err;
  EXPECT_EQ(err.find("message:"), std::string::npos) << err;
  EXPECT_EQ(readLines(dir + "/dump.jsonl").size(), 1u);
  EXPECT_FALSE(readLines(dir + "/sound.log").empty());
  EXPECT_TRUE(std::filesystem::exists(dir + "/frames/000001.png"));
  EXPECT_FALSE(readLines(dir + "/again.demo").empty());
  EXPECT_EQ(readLines(dir + "/game/ポルタン.dat").size(), 24u);  // saved at the close
  std::filesystem::remove_all(dir);
}

}  // namespace
