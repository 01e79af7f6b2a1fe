// A game whose sound is playing still ends on SIGTERM, as every program a
// session manager or a terminal stops must.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "support/game_run.h"
#include "support/waits.h"

using namespace std::chrono_literals;

namespace {

long fileSize(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

TEST(Signal, SigtermEndsAGameWithItsSoundPlaying) {
  TestFolder dir("reppora-signal");
  const std::string programDir = dir / "game";
  makeProgramDir(programDir, shippedDataFile());
  const std::string audio = dir / "audio.raw";
  const std::string demo = std::string(SOURCE_DIR) + "/tests/e2e/golden/game.demo";
  pid_t pid = startGame(dir, {"--dir", programDir, "--demo", demo}, {dir / "out.txt", dir / "out.txt"},
                        {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audio});
  ASSERT_GT(pid, 0);

  // The sound is open once the disk driver has written some of it.
  ASSERT_TRUE(waitUntil([&] { return fileSize(audio) >= 65536; }, 20s))
      << "the game never played any sound; it " << processState(pid) << ":\n" << tailOf(dir / "out.txt");

  kill(pid, SIGTERM);
  int status = 0;
  bool ended = waitForExit(pid, 10s, status);
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  ASSERT_TRUE(ended) << "the game ignored SIGTERM";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}

}  // namespace
