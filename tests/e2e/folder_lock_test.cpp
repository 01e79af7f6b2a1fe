// A start that finds its data folder's lock held and no copy of the game
// that answers (something else holds the lock, or a copy that is stopped)
// says who holds it and ends with a failure, instead of ending silently.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/game_run.h"
#include "support/waits.h"

namespace {

using namespace std::chrono_literals;

std::string ownName() {
  std::ifstream comm("/proc/self/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

TEST(FolderLock, AHolderThatDoesNotAnswerIsNamedAndTheStartFails) {
  TestFolder folder("reppora-lock");
  const std::string game = folder / "game";
  makeProgramDir(game, shippedDataFile());
  std::ofstream(folder / "end.demo") << "5 end\n";
  const int fd = ::open(game.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

  const GameOutput output{folder / "out.txt", folder / "err.txt"};
  const pid_t second = startGame(folder, {"--dir", game, "--timedemo", folder / "end.demo"}, output);
  int status = 0;
  const bool ended = waitForExit(second, 30s, status);
  if (!ended) ::kill(second, SIGKILL);
  ::close(fd);
  ASSERT_TRUE(ended) << "the second start never ended";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << processState(second);
  const std::string holder = "process " + std::to_string(::getpid()) + " (" + ownName() + ") of uid " +
                             std::to_string(::geteuid());
  EXPECT_EQ(readLines(output.err),
            std::vector<std::string>{"reppora: " + game + " is in use by " + holder + ", which did not answer"});
}

}  // namespace
