// The game in a real window: an X server of its own (Xvfb) with a window
// manager, keys sent with xdotool. A recorded session must replay to the same
// state it ended in.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "support/game_run.h"
#include "support/x_session.h"

namespace {

using namespace std::chrono_literals;

class RealWindow : public ::testing::Test {
 protected:
  XSession x;

  void SetUp() override { ASSERT_EQ(x.error(), ""); }

  // Every call is bounded: xdotool's --sync waits for ever by itself.
  int xdotool(const std::string& args, int seconds = 10) {
    return std::system(("DISPLAY=" + x.display() + " timeout " + std::to_string(seconds) + " xdotool " + args +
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
  pid_t game = x.spawn("QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy " + std::string(GAME_EXE) + " --dir " + dir +
                     "/game --record " + record + " --dump " + dump + " >" + dir + "/out.txt 2>&1");
  if (xdotool("search --sync --onlyvisible --name 'れっぽら' windowactivate --sync", 20) != 0) {
    stopGroup(game);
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
  bool ended = waitForExit(game, 10s, status);
  if (!ended) stopGroup(game);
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

// P, Escape and Pause click the pause item only while it is shown, once however
// long they are held; F11 makes
// the window fullscreen, which the settings keep, while the data file keeps
// the window's size from before.
TEST_F(RealWindow, MenuKeysPauseAndFullscreen) {
  char pattern[] = "/tmp/reppora-window-XXXXXX";
  std::string dir = mkdtemp(pattern);
  std::string record = dir + "/session.demo";
  makeProgramDir(dir + "/game", shippedDataFile());
  pid_t game = x.spawn("XDG_CONFIG_HOME=" + dir + "/config QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy " +
                     std::string(GAME_EXE) + " --dir " + dir + "/game --record " + record + " >" + dir + "/out.txt 2>&1");
  ASSERT_EQ(xdotool("search --sync --onlyvisible --name 'れっぽら' windowactivate --sync"), 0);
  std::this_thread::sleep_for(800ms);

  auto pauseClicks = [&] {
    int n = 0;
    for (const std::string& line : readLines(record)) n += line.find(" menu pause") != std::string::npos;
    return n;
  };
  tap("p", 200ms);  // the title screen: no pause item to click
  tap("space", 500ms);
  std::this_thread::sleep_for(300ms);
  tap("p", 200ms);
  tap("Escape", 200ms);
  tap("Pause", 200ms);
  EXPECT_EQ(pauseClicks(), 3);
  // Held past the keyboard's repeat delay: one click. X may split a repeat
  // into a release and a press when the game falls behind on a loaded
  // machine, which makes one more now and then; a key that clicked at the
  // repeat rate would make over twenty.
  tap("p", 1500ms);
  EXPECT_GE(pauseClicks() - 3, 1);
  EXPECT_LE(pauseClicks() - 3, 8);
  tap("F11", 200ms);
  std::this_thread::sleep_for(800ms);
  xdotool("key --clearmodifiers alt+F4");

  int status = 0;
  bool ended = waitForExit(game, 10s, status);
  if (!ended) stopGroup(game);
  ASSERT_TRUE(ended) << "the window did not close";

  std::stringstream ini;
  ini << std::ifstream(dir + "/config/reppora/reppora.ini").rdbuf();
  EXPECT_NE(ini.str().find("fullscreen=true"), std::string::npos) << ini.str();
  std::vector<std::string> data = readLines(dir + "/game/ポルタン.dat");
  ASSERT_EQ(data.size(), 24u);
  EXPECT_EQ(data[21], " 5145 \r");
  EXPECT_EQ(data[22], " 5070 \r");
}

// Controls of the player's choice from the settings file: J moves left, Z
// turns and starts the game, Q pauses; the arrow, P and the space bar they
// replaced do nothing. The record holds the game keys, not the keys pressed,
// so it plays back under the default controls of a demo.
TEST_F(RealWindow, TheControlsInTheSettingsFileAreTheGamesKeys) {
  char pattern[] = "/tmp/reppora-window-XXXXXX";
  std::string dir = mkdtemp(pattern);
  std::string record = dir + "/session.demo";
  makeProgramDir(dir + "/game", shippedDataFile());
  std::filesystem::create_directories(dir + "/config/reppora");
  std::ofstream(dir + "/config/reppora/reppora.ini") << "[controls]\nleftKeys=J\nturnKeys=Z\npauseKeys=Q\n";
  pid_t game = x.spawn("XDG_CONFIG_HOME=" + dir + "/config QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy " +
                       std::string(GAME_EXE) + " --dir " + dir + "/game --record " + record + " >" + dir +
                       "/out.txt 2>&1");
  if (xdotool("search --sync --onlyvisible --name 'れっぽら' windowactivate --sync", 20) != 0) {
    stopGroup(game);
    FAIL() << "the game's window was not mapped and activated within 20 s";
  }
  std::this_thread::sleep_for(800ms);

  tap("space", 400ms);  // no longer a game key: the title stays
  tap("space", 400ms);
  tap("z", 500ms);      // starts a game
  std::this_thread::sleep_for(600ms);
  tap("Left", 300ms);
  tap("Left", 300ms);
  tap("j", 400ms);
  tap("p", 200ms);
  tap("q", 200ms);
  tap("q", 200ms);
  xdotool("key --clearmodifiers alt+F4");
  int status = 0;
  bool ended = waitForExit(game, 10s, status);
  if (!ended) stopGroup(game);
  ASSERT_TRUE(ended) << "the window did not close";

  auto count = [&](const std::string& what) {
    int n = 0;
    for (const std::string& line : readLines(record)) n += line.find(what) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count(" down space"), 1) << "only Z is the turn";
  EXPECT_EQ(count(" down left"), 1) << "only J moves left";
  EXPECT_EQ(count(" menu pause"), 2) << "only Q pauses";
  std::stringstream text;
  text << std::ifstream(record).rdbuf();
  GameRun replay = runDemo(text.str(), {.dumpTicks = ""});
  EXPECT_EQ(replay.exitCode, 0) << replay.err;
}

}  // namespace
