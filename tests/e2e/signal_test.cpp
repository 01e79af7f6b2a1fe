// A game whose sound is playing still ends on SIGTERM, as every program a
// session manager or a terminal stops must.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/game_run.h"

namespace {

long fileSize(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// Waits up to `limit` for the child to end; true with its status when it did.
bool waitFor(pid_t pid, int& status, std::chrono::milliseconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST(Signal, SigtermEndsAGameWithItsSoundPlaying) {
  char pattern[] = "/tmp/reppora_signal_XXXXXX";
  const std::string dir = mkdtemp(pattern);
  const std::string programDir = dir + "/game";
  makeProgramDir(programDir, shippedDataFile());
  const std::string audio = dir + "/audio.raw";

  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", audio.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string demo = std::string(SOURCE_DIR) + "/tests/e2e/golden/game.demo";
    execl(GAME_EXE, GAME_EXE, "--dir", programDir.c_str(), "--demo", demo.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  // The sound is open once the disk driver has written some of it.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (fileSize(audio) < 65536 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_GE(fileSize(audio), 65536) << "the game never played any sound";

  kill(pid, SIGTERM);
  int status = 0;
  bool ended = waitFor(pid, status, std::chrono::seconds(10));
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  std::system(("rm -rf '" + dir + "'").c_str());
  ASSERT_TRUE(ended) << "the game ignored SIGTERM";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}

}  // namespace
