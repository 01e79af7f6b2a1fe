// Start-up and shutdown around the data file, and the one-copy rule.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <csignal>
#include <fstream>

#include "support/game_run.h"
#include "support/waits.h"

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
  TestFolder dir("reppora-twice");
  makeProgramDir(dir / "game", shippedDataFile());
  std::ofstream(dir / "long.demo") << "200 end\n";
  pid_t first = startGame(dir,
                          {"--dir", dir / "game", "--demo", dir / "long.demo", "--dump", dir / "first.jsonl",
                           "--frames", dir / "frames", "--frame-ticks", "1"},
                          {dir / "first.txt", dir / "first.txt"});
  // The first copy holds the lock once it has shown its first frame.
  ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(dir / "frames/000001.png"); }, 10s))
      << "the first copy showed no frame within 10 s; it " << processState(first);
  GameRun second = runDemo("200 end\n", {.programDir = dir / "game", .foldersOf = &dir});
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.out + second.err, "");
  EXPECT_TRUE(second.dumps.empty());
  int status = 0;
  ASSERT_TRUE(waitForExit(first, 20s, status)) << "the first copy did not end";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tailOf(dir / "first.txt");
  EXPECT_EQ(readLines(dir / "first.jsonl").size(), 1u);  // the first ran to its end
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
  TestFolder dir("reppora-killed");
  makeProgramDir(dir / "game", shippedDataFile());
  std::ofstream(dir / "long.demo") << "2000 end\n";
  pid_t first = startGame(dir, {"--dir", dir / "game", "--demo", dir / "long.demo", "--frames", dir / "frames",
                                "--frame-ticks", "1"},
                          {"/dev/null", "/dev/null"});
  ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(dir / "frames/000001.png"); }, 10s))
      << "the first copy showed no frame within 10 s; it " << processState(first);
  // The lock is the data folder's own and goes with the process.
  EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp")) << "the first copy left a file in its TMPDIR";
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);  // gone, with every file it held open

  GameRun run = runDemo("5 end\n", {.dumpTicks = "", .programDir = dir / "game", .foldersOf = &dir});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dumps.size(), 1u);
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

// An X server listens on its socket file and, on Linux, on an abstract
// socket of the same name, which a root of another file system (a chroot)
// still reaches though it does not see the file.
bool displayInUse(int number) {
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
  if (std::filesystem::exists(socket)) return true;
  std::ifstream sockets("/proc/net/unix");
  for (std::string line; std::getline(sockets, line);) {
    if (line.size() > socket.size() + 1 && line.compare(line.size() - socket.size() - 1, std::string::npos, "@" + socket) == 0)
      return true;
  }
  return false;
}

// Without an X display the game says so in one line and ends with 1, for a
// display that is not set and for one that cannot be opened.
TEST(Startup, WithoutADisplayOneLineSaysSo) {
  TestFolder folder("reppora-nodisplay");
  const std::string& dir = folder.path();
  int unused = 90;
  while (displayInUse(unused)) ++unused;
  const struct {
    std::string env;
    std::string says;
  } cases[] = {{"env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb", "reppora: no X display: DISPLAY is not set"},
               {"env -u WAYLAND_DISPLAY DISPLAY=:" + std::to_string(unused) + " QT_QPA_PLATFORM=", "reppora: cannot open the X display :" + std::to_string(unused)}};
  for (const auto& c : cases) {
    Shell run = shell(dir, c.env + " " + folder.gameEnvironmentWords() + " " + std::string(GAME_EXE) + " --dir " + dir);
    EXPECT_EQ(run.exitCode, 1) << c.env;
    ASSERT_EQ(run.err.size(), 1u) << c.env;
    EXPECT_EQ(run.err[0], c.says);
  }
}

// Relative paths name places under the folder the game was started in, also
// after the game has made its own folder the current one.
TEST(Startup, RelativePathsAreTakenFromWhereTheGameStarted) {
  TestFolder folder("reppora-relative");
  const std::string& dir = folder.path();
  makeProgramDir(dir + "/game", shippedDataFile());
  std::system(("printf '5 down space\\n9 up space\\n40 close\\n' > " + dir + "/in.demo").c_str());
  Shell run = shell(dir, "cd " + dir + " && env " + folder.gameEnvironmentWords() + " QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy " + std::string(GAME_EXE) +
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
}

}  // namespace
