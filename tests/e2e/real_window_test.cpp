// The game in a real window: an X server of its own (Xvfb) with a window
// manager, keys sent with xdotool. A recorded session must replay to the same
// state it ended in.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/game_run.h"

namespace {

using namespace std::chrono_literals;

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

pid_t spawn(const std::string& command) {
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(-pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// Waits for a child to end by itself; false when it is still running.
bool waitFor(pid_t pid, std::chrono::milliseconds limit, int& status) {
  for (auto waited = 0ms; waited < limit; waited += 50ms) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

class RealWindow : public ::testing::Test {
 protected:
  std::string display;
  pid_t xvfb = 0, wm = 0;

  void SetUp() override {
    ASSERT_TRUE(exists("/usr/bin/Xvfb") && exists("/usr/bin/xdotool") && exists("/usr/bin/openbox"))
        << "Xvfb, openbox and xdotool are installed by tools/setup.sh";
    int n = 140 + static_cast<int>(getpid() % 50);
    while (exists("/tmp/.X" + std::to_string(n) + "-lock")) ++n;
    display = ":" + std::to_string(n);
    xvfb = spawn("Xvfb " + display + " -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1");
    for (int i = 0; i < 100 && !exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(exists("/tmp/.X11-unix/X" + std::to_string(n))) << "Xvfb did not start";
    wm = spawn("env DISPLAY=" + display + " openbox >/dev/null 2>&1");
    std::this_thread::sleep_for(500ms);
  }

  void TearDown() override {
    stop(wm);
    stop(xvfb);
  }

  // Every call is bounded: xdotool's --sync waits for ever by itself.
  int xdotool(const std::string& args, int seconds = 10) {
    return std::system(("DISPLAY=" + display + " timeout " + std::to_string(seconds) + " xdotool " + args +
                        " >/dev/null 2>&1")
                           .c_str());
  }
  void tap(const std::string& key, std::chrono::milliseconds held) {
    xdotool("keydown " + key);
    std::this_thread::sleep_for(held);
    xdotool("keyup " + key);
    std::this_thread::sleep_for(150ms);
  }
};

TEST_F(RealWindow, RecordedSessionReplaysToTheSameState) {
  char pattern[] = "/tmp/reppora-window-XXXXXX";
  std::string dir = mkdtemp(pattern);
  std::string record = dir + "/session.demo", dump = dir + "/live.jsonl";
  makeProgramDir(dir + "/game", shippedDataFile());
  pid_t game = spawn("env DISPLAY=" + display + " QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy " + std::string(GAME_EXE) + " --dir " + dir +
                     "/game --record " + record + " --dump " + dump + " >" + dir + "/out.txt 2>&1");
  if (xdotool("search --sync --onlyvisible --name 'れっぽら' windowactivate --sync", 20) != 0) {
    stop(game);
    FAIL() << "the game's window was not mapped and activated within 20 s";
  }
  std::this_thread::sleep_for(800ms);

  // Each key is held for many ticks, so that even a busy machine runs ticks
  // while it is down.
  tap("space", 500ms);  // starts a game on the title screen
  std::this_thread::sleep_for(600ms);
  tap("Left", 400ms);
  tap("space", 300ms);
  tap("Right", 300ms);
  tap("Down", 600ms);
  std::this_thread::sleep_for(400ms);
  xdotool("key --clearmodifiers alt+F4");

  int status = 0;
  bool ended = waitFor(game, 10s, status);
  if (!ended) stop(game);
  ASSERT_TRUE(ended) << "the window did not close";
  std::stringstream output;
  output << std::ifstream(dir + "/out.txt").rdbuf();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output.str();

  std::stringstream session;
  session << std::ifstream(record).rdbuf();
  const std::string text = session.str();
  for (const char* event : {"date ", " down space", " up space", " down left", " up left", " down right",
                            " down down", " up down", " close"}) {
    EXPECT_NE(text.find(event), std::string::npos) << event << " in\n" << text;
  }
  std::vector<std::string> live = readLines(dump);
  ASSERT_EQ(live.size(), 1u);
  QJsonObject liveState = QJsonDocument::fromJson(QByteArray::fromStdString(live[0])).object();
  EXPECT_EQ(liveState.value("mode").toInteger(), 1) << text;

  GameRun replay = runDemo(text, {.dumpTicks = ""});
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  ASSERT_EQ(replay.dumps.size(), 1u);
  EXPECT_EQ(replay.dumps[0], liveState) << dumpDifference(replay.dumps[0], liveState);
}

}  // namespace
