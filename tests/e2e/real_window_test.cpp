// The game in a real window: an X server of its own (Xvfb) with a window
// manager, keys sent with xdotool. A recorded session must replay to the same
// state it ended in. Every step waits for the game to show it has taken the
// key: the record file has its press and release, and the state dump of a
// later tick shows it was held while the game ran.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "support/game_run.h"
#include "support/x_session.h"

namespace {

using namespace std::chrono_literals;

QJsonObject parse(const std::string& line) { return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object(); }

class RealWindow : public ::testing::Test {
 protected:
  XSession x;
  TestFolder dir{"reppora-window"};
  std::string record = dir / "session.demo", dump = dir / "live.jsonl", output = dir / "out.txt";
  std::string window;
  pid_t game = 0;

  void SetUp() override { ASSERT_EQ(x.error(), ""); }
  void TearDown() override { stopGroup(game); }

  // Starts the game, recording the player's input and dumping every tick,
  // and makes its window the active one. A later start runs in the program
  // directory the first one made.
  void start(const std::string& args = "") {
    if (!std::filesystem::exists(dir / "game")) makeProgramDir(dir / "game", shippedDataFile());
    game = x.spawn("QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy " + std::string(GAME_EXE) + " --dir " + (dir / "game") +
                   " --record " + record + " --dump " + dump + " --dump-ticks all" + args + " >" + output + " 2>&1");
    std::optional<std::string> shown = x.waitForWindow("れっぽら");
    ASSERT_TRUE(shown) << x.whyNoWindow(game, output, "れっぽら");
    window = *shown;
    ASSERT_TRUE(x.activate(window)) << "the game's window did not become the active one";
    ASSERT_TRUE(waitUntil([&] { return lastTick() >= 0; }, 10s)) << "no tick ran; the game " << processState(game);
  }

  // Every call is bounded: xdotool's --sync waits for ever by itself.
  void xdotool(const std::string& args) {
    std::system(("DISPLAY=" + x.display() + " timeout 10 xdotool " + args + " >/dev/null 2>&1").c_str());
  }

  // The record's lines that end with `text`.
  int recorded(const std::string& text) const {
    int n = 0;
    for (const std::string& line : readLines(record)) {
      n += line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
    }
    return n;
  }
  long lastRecordedTick(const std::string& text) const {
    long tick = -1;
    for (const std::string& line : readLines(record)) {
      if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) {
        tick = std::atol(line.c_str());
      }
    }
    return tick;
  }
  QJsonObject lastDump() const {
    std::vector<std::string> lines = readLines(dump);
    // The last line may still be being written.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
      QJsonObject o = parse(*it);
      if (!o.isEmpty()) return o;
    }
    return {};
  }
  long lastTick() const {
    QJsonObject o = lastDump();
    return o.isEmpty() ? -1 : static_cast<long>(o.value("tick").toInteger());
  }

  // Holds a game key until a tick has run with it down, then lets it go and
  // waits for the release to be taken.
  // `name` is the game key it stands for, by default the key itself.
  void hold(const std::string& key, std::string name = "") {
    if (name.empty()) name = lower(key);
    const int downs = recorded(" down " + name), ups = recorded(" up " + name);
    xdotool("keydown " + key);
    ASSERT_TRUE(waitUntil([&] { return recorded(" down " + name) > downs; }, 10s)) << key << " was not taken";
    const long at = lastRecordedTick(" down " + name);
    ASSERT_TRUE(waitUntil([&] { return lastTick() > at; }, 10s)) << "no tick ran after " << key << " went down";
    xdotool("keyup " + key);
    ASSERT_TRUE(waitUntil([&] { return recorded(" up " + name) > ups; }, 10s)) << key << " was not let go";
  }

  // A key that is no game key: pressed and let go, and known taken once a
  // game key pressed after it has been: the window takes its keys in order.
  void tap(const std::string& key, const std::string& after = "Left") {
    xdotool("key " + key);
    settle(after);
  }
  void settle(const std::string& key = "Left") {
    const std::string up = " up " + lower(key);
    const int ups = recorded(up);
    xdotool("key " + key);
    ASSERT_TRUE(waitUntil([&] { return recorded(up) > ups; }, 10s)) << "the keys before " << key << " were not taken";
  }
  static std::string lower(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
  }

  // Closes the window as its close button does; the game must end cleanly,
  // which in the sanitizer build includes its leak check.
  void closeWindow() {
    x.close(window);
    int status = 0;
    bool ended = waitForExit(game, 10s, status);
    ASSERT_TRUE(ended) << "the window did not close; the game " << processState(game) << ":\n" << tailOf(output);
    game = 0;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the game ended with status " << status << ":\n" << tailOf(output);
  }
};

TEST_F(RealWindow, RecordedSessionReplaysToTheSameState) {
  start();
  hold("space");  // starts a game on the title screen
  ASSERT_TRUE(waitUntil([&] { return lastDump().value("mode").toInteger() == 1; }, 10s)) << "no game started";
  for (const char* key : {"Left", "space", "Right", "Down"}) hold(key);
  const long lastKeyTick = lastRecordedTick(" up down");
  ASSERT_TRUE(waitUntil([&] { return lastTick() > lastKeyTick; }, 10s));
  closeWindow();

  std::stringstream session;
  session << std::ifstream(record).rdbuf();
  const std::string text = session.str();
  for (const char* event : {"date ", " down space", " up space", " down left", " up left", " down right",
                            " down down", " up down", " close"}) {
    EXPECT_NE(text.find(event), std::string::npos) << event << " in\n" << text;
  }
  std::vector<std::string> live = readLines(dump);
  ASSERT_FALSE(live.empty());
  QJsonObject liveState = parse(live.back());
  EXPECT_EQ(liveState.value("mode").toInteger(), 1) << text;

  GameRun replay = runDemo(text);
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  ASSERT_FALSE(replay.dumps.empty());
  EXPECT_EQ(replay.dumps.back().value("tick"), liveState.value("tick"));
  for (const std::string& line : live) {
    QJsonObject liveTick = parse(line);
    QJsonObject replayed = replay.at(liveTick.value("tick").toInteger());
    ASSERT_EQ(replayed, liveTick) << "tick " << liveTick.value("tick").toInteger() << ":\n"
                                  << dumpDifference(replayed, liveTick);
  }
}

// P, Escape and Pause click the pause item only while it is shown, once however
// long they are held; F11 makes the window fullscreen, which the settings
// keep, while the data file keeps the window's size from before.
TEST_F(RealWindow, MenuKeysPauseAndFullscreen) {
  start();
  auto pauseClicks = [&] { return recorded(" menu pause"); };
  tap("p");  // the title screen: no pause item to click
  EXPECT_EQ(pauseClicks(), 0);
  hold("space");
  ASSERT_TRUE(waitUntil([&] { return lastDump().value("mode").toInteger() == 1; }, 10s)) << "no game started";
  for (const char* key : {"p", "Escape", "Pause"}) tap(key);
  EXPECT_EQ(pauseClicks(), 3);

  // Held while the keyboard repeats it many times: one click.
  x.setKeyRepeat(50, 50);
  const std::string keys = dir / "keys.txt";
  const pid_t watch = x.spawn("stdbuf -oL xev -id " + window + " -event keyboard >" + keys);
  // xev says nothing until it has a key to report: Shift, no key of the
  // game's, is pressed until it does.
  auto reported = [&](const std::string& key) {
    int n = 0;
    for (const std::string& line : readLines(keys)) n += line.find(key) != std::string::npos;
    return n;
  };
  ASSERT_TRUE(waitUntil(
      [&] {
        xdotool("key shift");
        return reported("Shift_L)") > 0;
      },
      10s))
      << "xev did not report the keys; it " << processState(watch);
  // Every repeat is a release and a press to xev.
  auto presses = [&] { return reported("(keysym 0x70, p)") / 2; };
  xdotool("keydown p");
  const bool repeated = waitUntil([&] { return presses() >= 10; }, 10s);
  xdotool("keyup p");
  x.setKeyRepeat(0);
  stopGroup(watch);
  ASSERT_TRUE(repeated) << "the key did not repeat";
  settle();
  EXPECT_EQ(pauseClicks(), 4);

  xdotool("key F11");
  EXPECT_TRUE(waitUntil([&] { return x.property(window, "_NET_WM_STATE").find("FULLSCREEN") != std::string::npos; },
                        10s))
      << "the window did not become fullscreen";
  closeWindow();

  std::stringstream ini;
  ini << std::ifstream(x.folder() / "home/config/reppora/reppora.ini").rdbuf();
  EXPECT_NE(ini.str().find("fullscreen=true"), std::string::npos) << ini.str();
  std::vector<std::string> data = readLines(dir / "game/ポルタン.dat");
  ASSERT_EQ(data.size(), 24u);
  EXPECT_EQ(data[21], " 5145 \r");
  EXPECT_EQ(data[22], " 5070 \r");
}

// Controls of the player's choice from the settings file: J moves left, Z
// turns and starts the game, Q pauses; the arrow, P and the space bar they
// replaced do nothing. The record holds the game keys, not the keys pressed,
// so it plays back under the default controls of a demo.
TEST_F(RealWindow, TheControlsInTheSettingsFileAreTheGamesKeys) {
  const std::string config = x.folder() / "home/config/reppora";
  std::filesystem::create_directories(config);
  std::ofstream(config + "/reppora.ini") << "[controls]\nleftKeys=J\nturnKeys=Z\npauseKeys=Q\n";
  start();
  // Right is still the game's; each key below is known taken once a Right
  // pressed after it has been.
  for (const char* key : {"space", "Left", "p"}) tap(key, "Right");
  EXPECT_EQ(lastDump().value("mode").toInteger(), 0) << "the space bar started a game";
  hold("z", "space");
  ASSERT_TRUE(waitUntil([&] { return lastDump().value("mode").toInteger() == 1; }, 10s)) << "Z started no game";
  tap("Left", "Right");
  hold("j", "left");
  tap("p", "Right");
  tap("q", "Right");
  tap("q", "Right");
  closeWindow();

  EXPECT_EQ(recorded(" down space"), 1) << "only Z is the turn";
  EXPECT_EQ(recorded(" down left"), 1) << "only J moves left";
  EXPECT_EQ(recorded(" menu pause"), 2) << "only Q pauses";
  std::stringstream text;
  text << std::ifstream(record).rdbuf();
  GameRun replay = runDemo(text.str(), {.dumpTicks = ""});
  EXPECT_EQ(replay.exitCode, 0) << replay.err;
}

// ゲーム → ふたりでたいせん by the keyboard: the choice is written to the
// settings, the start key starts a match of two, and A moves the right-hand
// well's pair only; the next start keeps the choice.
TEST_F(RealWindow, TheGameMenusChoiceIsKeptAndTheStartKeyStartsIt) {
  const std::string ini = x.folder() / "home/config/reppora/reppora.ini";
  auto iniText = [&] {
    std::stringstream text;
    text << std::ifstream(ini).rdbuf();
    return text.str();
  };
  start();
  xdotool("key alt+g");
  xdotool("key Down Down Return");
  ASSERT_TRUE(waitUntil([&] { return iniText().find("mode=two") != std::string::npos; }, 10s))
      << "the choice was not kept:\n" << iniText();
  auto match = [&] { return lastDump().value("match").toObject(); };
  auto pairX = [&](const char* side) { return match().value(side).toObject().value("pairX").toInteger(); };
  hold("space");
  // Both pairs in the well: their place is a column past the left wall.
  ASSERT_TRUE(waitUntil([&] { return match().value("phase") == "play" && pairX("left") > 0 && pairX("right") > 0; }, 20s))
      << "no match started";
  EXPECT_EQ(lastDump().value("sitting").toObject().value("kind"), "two");
  const long left = pairX("left"), right = pairX("right");
  xdotool("keydown a");
  const bool moved = waitUntil([&] { return pairX("right") < right; }, 10s);
  xdotool("keyup a");
  ASSERT_TRUE(moved) << "A did not move player two's pair";
  EXPECT_EQ(pairX("left"), left) << "A moved player one's pair";
  ASSERT_TRUE(waitUntil([&] { return recorded(" p2 up left") > 0; }, 10s));
  closeWindow();
  int playerOnesLeft = 0;
  for (const std::string& line : readLines(record)) playerOnesLeft += line.ends_with(" down left") && line.find(" p2 ") == std::string::npos;
  EXPECT_EQ(playerOnesLeft, 0) << "player two's key reached player one";

  start();
  hold("space");
  ASSERT_TRUE(waitUntil([&] { return lastDump().value("sitting").toObject().value("kind") == "two"; }, 10s))
      << "the next start did not keep the choice";
  closeWindow();
}

// A replay whose game pauses on its third tick and stays in play for good:
// only a key can end it.
const std::string kPausedReplay =
    "reppora 2\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nswitches 1 1\nentry 4 x\n1 down space\n2 up space\n"
    "3 menu pause\n100000 end\n";

struct ReplayEndKey {
  const char* name;
  const char* key;       // for xdotool
  const char* controls;  // the settings file's [controls], if any
};

class ReplayInRealWindow : public RealWindow, public ::testing::WithParamInterface<ReplayEndKey> {};

// Escape, or the turn key of the controls, ends a replay in play: the
// session is back at the title.
TEST_P(ReplayInRealWindow, TheKeyEndsTheReplay) {
  const ReplayEndKey& c = GetParam();
  if (*c.controls) {
    const std::string config = x.folder() / "home/config/reppora";
    std::filesystem::create_directories(config);
    std::ofstream(config + "/reppora.ini") << "[controls]\n" << c.controls << "\n";
  }
  const std::string file = dir / "paused.txt";
  std::ofstream(file) << kPausedReplay;
  start(" --replay " + file);
  auto mode = [&] { return lastDump().value("mode").toInteger(); };
  ASSERT_TRUE(waitUntil([&] { return mode() == 1 && lastDump().value("paused").toInteger() != 0; }, 10s))
      << "the replay did not start:\n" << tailOf(output);
  xdotool(std::string("key ") + c.key);
  EXPECT_TRUE(waitUntil([&] { return mode() == 0; }, 10s)) << c.key << " did not end the replay";
  settle();  // the key's release is taken too before the window is closed
  closeWindow();
}

INSTANTIATE_TEST_SUITE_P(Keys, ReplayInRealWindow,
                         ::testing::Values(ReplayEndKey{"Escape", "Escape", ""},
                                           ReplayEndKey{"DefaultTurn", "space", ""},
                                           ReplayEndKey{"BoundTurn", "z", "turnKeys=Z"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// リプレイファイルを見る…'s dialog opens a match replay of the window's: the
// match is watched in the window. A damaged one is refused with a box, and
// the game stays at the title.
TEST_F(RealWindow, TheFileDialogOpensAMatchReplayAndRefusesADamagedOne) {
  const std::string good = dir / "match.txt", damaged = dir / "damaged.txt";
  GameRun played = runDemo("date 26/12/18\n10 down space\n14 up space\n400 end\n",
                           {.dumpTicks = "", .extraArgs = {"--mode", "computer-easy", "--save-replay", good}});
  ASSERT_EQ(played.exitCode, 0) << played.err;
  ASSERT_FALSE(std::filesystem::exists(good)) << "a round not finished is no replay";
  // A match file is written when its round ends: one made by hand here.
  std::ofstream(good) << "reppora match 1\nmode computer easy\nseed 3\ndate 26/12/18\n250 left down left\n4000 end\n";
  std::ofstream(damaged) << "reppora match 1\nmode computer easy\nseed 3\ndate 26/12/18\n250 middle down left\n4000 end\n";
  start();
  auto open = [&](const std::string& file) {
    xdotool("key alt+r");
    xdotool("key Up Return");
    ASSERT_TRUE(x.waitForWindow("リプレイファイルを見る")) << "the dialog did not open";
    xdotool("type --delay 10 " + file);
    xdotool("key Return");
  };
  auto gameWindows = [&] {
    const std::string ids = x.run("timeout 10 xdotool search --onlyvisible --name れっぽら");
    return std::count(ids.begin(), ids.end(), '\n');
  };
  auto printed = [&] {
    std::string text;
    for (const std::string& line : readLines(output)) text += line + "\n";
    return text;
  };
  open(damaged);
  ASSERT_TRUE(waitUntil([&] { return gameWindows() == 2; }, 10s)) << "no box said the file was refused";
  EXPECT_FALSE(lastDump().contains("sitting"));
  EXPECT_NE(printed().find("message: このリプレイは見られません。\n" + damaged + ": line 5: expected left, right or end"),
            std::string::npos)
      << printed();
  xdotool("key Return");
  ASSERT_TRUE(waitUntil([&] { return gameWindows() == 1; }, 10s)) << "the box did not close";
  ASSERT_TRUE(x.activate(window));
  open(good);
  ASSERT_TRUE(waitUntil([&] { return lastDump().contains("sitting"); }, 10s)) << "the match replay was not watched";
  EXPECT_EQ(lastDump().value("sitting").toObject().value("seed").toInteger(), 3);
  closeWindow();
}
