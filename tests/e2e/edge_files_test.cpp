// The game at the edges of its files and folders: replay files that are no
// replays named on the command line, a data file that is a FIFO or cannot be
// written, two copies on one folder started with other temporary folders,
// and the largest window a demo may ask for.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/game_run.h"
#include "support/waits.h"

namespace {

namespace fs = std::filesystem;

struct Shell {
  int exitCode;
  std::vector<std::string> err;
};

// A working folder of its own with a game folder in it, removed at the end.
class EdgeFiles : public ::testing::Test {
 protected:
  void SetUp() override { makeProgramDir(dir + "/game", shippedDataFile()); }

  // The game with `home`'s folders; a run that hangs is killed, so that the
  // test fails instead of the suite.
  Shell game(const std::string& args, const TestFolder& home) {
    std::vector<std::string> words;
    std::istringstream in("--dir " + dir + "/game " + args);
    for (std::string w; in >> w;) words.push_back(w);
    const pid_t pid = startGame(home, words, {folder / "out.txt", folder / "err.txt"});
    int status = 0;
    if (!waitForExit(pid, gameRunLimit(), status)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return {kHung, readLines(folder / "err.txt")};
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readLines(folder / "err.txt")};
  }
  Shell game(const std::string& args) { return game(args, home); }
  void writeFile(const std::string& name, const std::string& text) {
    std::ofstream(dir + "/" + name, std::ios::binary) << text;
  }

  static constexpr int kHung = 124;
  TestFolder folder{"reppora-edge"};
  TestFolder home{"reppora-edge-home"};
  const std::string dir = folder.path();
};

// A replay named on the command line that cannot be watched ends the game
// with one line that says why, whatever lies at the name.
TEST_F(EdgeFiles, ARefusedReplayOnTheCommandLineEndsWithOneLine) {
  ASSERT_EQ(mkfifo((dir + "/fifo.txt").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir + "/zero.txt");
  writeFile("overflow.txt", "reppora 1\nstart 9223372036854775807 26/12/18\ncarry 0 0 0 0 0 0\nentry 4 x\n"
                            "1 down space\n9 end\n");
  writeFile("damaged.txt", "reppora 1\nstart 0 26/12/18\n");
  writeFile("end.demo", "50 end\n");
  const struct {
    const char* file;
    const char* why;
  } cases[] = {
      {"fifo.txt", "not a regular file"},
      {"zero.txt", "not a regular file"},
      {"missing.txt", "cannot open: No such file or directory"},
      {"overflow.txt", "line 2: more draws than a game can take: 9223372036854775807"},
      {"damaged.txt", "the file ends before its end line"},
  };
  for (const auto& c : cases) {
    const std::string path = dir + "/" + c.file;
    Shell run = game("--timedemo " + dir + "/end.demo --replay " + path);
    EXPECT_NE(run.exitCode, 0) << c.file;
    EXPECT_NE(run.exitCode, kHung) << c.file << ": the game hung";
    EXPECT_EQ(run.err, std::vector<std::string>{"reppora: " + path + ": " + c.why}) << c.file;
  }
}

// A data file that is a FIFO is not waited on: it is taken for a damaged
// file and the game says so and ends. It is no file of the game's, so the
// save that would mend it refuses, says why, and leaves it a FIFO.
TEST_F(EdgeFiles, ADataFileThatIsAFifoDoesNotHang) {
  const std::string data = dir + "/game/ポルタン.dat";
  fs::remove(data);
  ASSERT_EQ(mkfifo(data.c_str(), 0600), 0);
  writeFile("end.demo", "5 end\n");
  Shell first = game("--timedemo " + dir + "/end.demo");
  EXPECT_NE(first.exitCode, kHung) << "the game hung";
  EXPECT_NE(first.exitCode, 0);
  const std::vector<std::string> said = {"message: 申し訳ありません。ポルタン.datファイルを修正いたします。 ",
                                         "message: ポルタン.datを保存できませんでした。",
                                         data + ": not a regular file, left as it is"};
  EXPECT_EQ(first.err, said);
  EXPECT_TRUE(fs::is_fifo(data));
}

// When the top ten cannot be saved, the replays stay as they were: none
// moves down and none is written for an entry that the file does not hold.
TEST_F(EdgeFiles, AReplayIsStoredOnlyWithASavedTopTen) {
  const std::string data = dir + "/game/ポルタン.dat";
  fs::create_directory(dir + "/game/replays");
  writeFile("game/replays/01.txt", "the best\n");
  writeFile("game/replays/10.txt", "the tenth\n");
  ::chmod(data.c_str(), 0444);
  Shell run = game("--timedemo " + std::string(SOURCE_DIR) + "/tests/e2e/golden/game.demo");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(std::find(run.err.begin(), run.err.end(), "message: ポルタン.datを保存できませんでした。"), run.err.end());
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir + "/game/replays")) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"01.txt", "10.txt"}));
  EXPECT_EQ(readLines(dir + "/game/replays/10.txt"), std::vector<std::string>{"the tenth"});
}

// The lock is the data folder's own: a second copy with other temporary and
// runtime folders meets it too. It cannot reach the first to raise it, so
// it says who holds the folder, fails, and leaves the first alone.
TEST_F(EdgeFiles, TwoCopiesWithOtherTemporaryFoldersShareTheLock) {
  writeFile("long.demo", "200 end\n");
  writeFile("short.demo", "5 end\n");
  TestFolder firstHome("reppora-edge-first"), secondHome("reppora-edge-second");
  const pid_t first = startGame(firstHome,
                                {"--dir", dir + "/game", "--demo", dir + "/long.demo", "--frames", dir + "/frames",
                                 "--frame-ticks", "1"},
                                {"/dev/null", "/dev/null"});
  // The first copy holds the lock before it shows its first frame.
  const std::string shown = dir + "/frames/000001.png";
  const bool appeared = waitUntil([&] { return fs::exists(shown); }, std::chrono::seconds(20));
  Shell second = game("--timedemo " + dir + "/short.demo --dump " + dir + "/second.jsonl", secondHome);
  int status = 0;
  const bool firstEnded = waitForExit(first, gameRunLimit(), status);
  if (!firstEnded) {
    kill(first, SIGKILL);
    waitpid(first, &status, 0);
  }
  ASSERT_TRUE(appeared) << "the first copy showed no frame";
  EXPECT_TRUE(firstEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first copy, left alone";
  EXPECT_EQ(second.exitCode, 1);
  ASSERT_EQ(second.err.size(), 1u);
  EXPECT_TRUE(second.err[0].starts_with("reppora: " + dir + "/game is in use by process ")) << second.err[0];
  EXPECT_TRUE(second.err[0].find(" (reppora) of uid ") != std::string::npos) << second.err[0];
  EXPECT_TRUE(readLines(dir + "/second.jsonl").empty()) << "the second copy ran";
  EXPECT_TRUE(fs::is_empty(secondHome / "tmp"));
}

// The largest window the demo format allows is kept to a size that no
// screen exceeds, and the demo ends. The window's width is read back from
// the data file, in twips, 15 to a pixel, with the window's frame.
TEST_F(EdgeFiles, TheLargestResizeADemoMayAskForIsBounded) {
  GameRun run = runDemo("3 resize 32767 32767\n6 close\n", {.dumpTicks = "", .frameTicks = "5"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.hasFrame(5));
  const std::vector<std::string> lines = readLines(run.programDir + "/ポルタン.dat");
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_GT(std::stof(lines[21]), 4000 * 15);
  const float bound = (8192 + 64) * 15;
  EXPECT_LE(std::stof(lines[21]), bound);
  EXPECT_LE(std::stof(lines[22]), bound);
}

}  // namespace
