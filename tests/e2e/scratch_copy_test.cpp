// A demo without --dir plays on a copy of the records in the temporary
// folder: ended by SIGTERM, SIGHUP or SIGINT it removes the copy and still
// ends by that signal; a copy left by a run killed outright is removed by
// the next demo.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/game_run.h"
#include "support/waits.h"

using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

int copiesIn(const std::string& tmp) {
  int n = 0;
  std::error_code error;
  for (const fs::directory_entry& e : fs::directory_iterator(tmp, error))
    n += e.path().filename().string().starts_with("reppora-demo-");
  return n;
}

long fileSize(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// A real-time demo far longer than the test, started once its first tick
// has run (so its copy is made), and its process.
pid_t startLongDemo(const TestFolder& dir) {
  std::ofstream(dir / "long.demo") << "100000 end\n";
  std::remove((dir / "dump.jsonl").c_str());
  pid_t pid = startGame(dir, {"--demo", dir / "long.demo", "--dump", dir / "dump.jsonl", "--dump-ticks", "1"},
                        {dir / "out.txt", dir / "out.txt"});
  EXPECT_TRUE(waitUntil([&] { return fileSize(dir / "dump.jsonl") > 0; }, 30s))
      << "the demo never ran a tick; it " << processState(pid) << ":\n" << tailOf(dir / "out.txt");
  return pid;
}

int endBy(pid_t pid, int signal) {
  kill(pid, signal);
  int status = 0;
  if (!waitForExit(pid, 10s, status)) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    ADD_FAILURE() << "the game did not end on signal " << signal;
  }
  return status;
}

TEST(DemoScratchCopy, ASignalThatEndsTheDemoRemovesItsCopy) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    ::signal(sig, SIG_DFL);  // what the game inherits
    TestFolder dir("reppora-scratch");
    pid_t pid = startLongDemo(dir);
    ASSERT_EQ(copiesIn(dir / "tmp"), 1) << sig;
    int status = endBy(pid, sig);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << ": " << tailOf(dir / "out.txt");
    EXPECT_EQ(copiesIn(dir / "tmp"), 0) << sig;
  }
}

TEST(DemoScratchCopy, ACopyLeftByAKilledDemoIsRemovedByTheNext) {
  TestFolder dir("reppora-scratch");
  pid_t pid = startLongDemo(dir);
  endBy(pid, SIGKILL);
  ASSERT_EQ(copiesIn(dir / "tmp"), 1);
  std::ofstream(dir / "short.demo") << "5 end\n";
  pid = startGame(dir, {"--timedemo", dir / "short.demo"}, {dir / "out.txt", dir / "out.txt"});
  int status = 0;
  ASSERT_TRUE(waitForExit(pid, 60s, status)) << tailOf(dir / "out.txt");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tailOf(dir / "out.txt");
  EXPECT_EQ(copiesIn(dir / "tmp"), 0);
}

}  // namespace
