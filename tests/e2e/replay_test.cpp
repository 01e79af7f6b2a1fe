// Replays end to end: a game played by a demo enters the top ten and keeps
// its replay; watching it gives the same states, the same sound and the same
// score tick by tick, also after other games and whatever the viewer's
// switches; the records stay as they were;
// damaged files are refused; an entry pushed out loses its replay.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/game_run.h"

namespace fs = std::filesystem;

namespace {

const std::string kGolden = std::string(SOURCE_DIR) + "/tests/e2e/golden/game.demo";

std::string readText(const std::string& path) {
  std::stringstream s;
  s << std::ifstream(path, std::ios::binary).rdbuf();
  return s.str();
}

// The shipped data file with other scores (Shift_JIS names, CR LF lines).
std::string dataFileWithScores(const std::vector<int>& scores) {
  std::string file = shippedDataFile();
  size_t at = 0;
  for (int line = 1; line < 12; ++line) at = file.find("\r\n", at) + 2;
  for (int score : scores) {
    size_t end = file.find("\r\n", at);
    file.replace(at, end - at, " " + std::to_string(score) + " ");
    at = file.find("\r\n", at) + 2;
  }
  return file;
}

// The records and the window's items differ between a game played and the
// same game watched; everything else is the game.
const QStringList kNotTheGame = {"tick",         "hiName",       "hiScore",      "newRank",
                                 "pauseCaption", "pauseVisible", "form2Visible", "label1Caption"};

// The game fields in which two dumps differ, or "" when they are the same game.
std::string gameDifference(const QJsonObject& a, const QJsonObject& b) {
  if (a.size() != b.size()) return dumpDifference(a, b);
  for (auto it = a.begin(); it != a.end(); ++it) {
    if (kNotTheGame.contains(it.key())) continue;
    if (it.value() != b.value(it.key())) return dumpDifference(a, b);
  }
  return "";
}

// A run's dumps by tick.
class Dumps {
 public:
  explicit Dumps(const GameRun& run) {
    for (const QJsonObject& d : run.dumps) byTick_[d.value("tick").toInteger()] = &d;
  }
  const QJsonObject& at(long tick) const {
    static const QJsonObject none;
    auto it = byTick_.find(tick);
    return it == byTick_.end() ? none : *it->second;
  }
  bool has(long tick) const { return byTick_.count(tick) > 0; }
  // The first tick from `from` on whose dump is in play: the title tick that
  // started a game.
  long gameStart(long from) const {
    for (auto it = byTick_.lower_bound(from); it != byTick_.end(); ++it) {
      if (it->second->value("mode").toInteger() == 1) return it->first;
    }
    return 0;
  }
  long mode(long tick) const { return at(tick).value("mode").toInteger(); }

 private:
  std::map<long, const QJsonObject*> byTick_;
};

// Compares the listed game ticks (1 is the title tick that started the game)
// of two runs, which must both have dumped them.
void expectSameGame(const Dumps& played, long playedStart, const Dumps& watched, long watchedStart,
                    const std::vector<long>& gameTicks) {
  ASSERT_GT(playedStart, 0);
  ASSERT_GT(watchedStart, 0);
  for (long k : gameTicks) {
    ASSERT_TRUE(played.has(playedStart + k - 1) && watched.has(watchedStart + k - 1)) << "game tick " << k;
    std::string difference = gameDifference(watched.at(watchedStart + k - 1), played.at(playedStart + k - 1));
    ASSERT_EQ(difference, "") << "game tick " << k;
  }
}

std::vector<long> gameTicks(long first, long last, long step = 1) {
  std::vector<long> ticks;
  for (long k = first; k <= last; k += step) ticks.push_back(k);
  return ticks;
}

// The sound log of ticks [from, from + ticks), with the ticks counted from 1.
std::vector<std::string> soundOfGame(const GameRun& run, long from, long ticks) {
  std::vector<std::string> lines;
  for (const std::string& line : run.soundLog) {
    long tick = std::stol(line);
    if (tick < from || tick >= from + ticks) continue;
    lines.push_back(std::to_string(tick - from + 1) + line.substr(line.find(' ')));
  }
  return lines;
}

struct PlayedGame {
  const char* what;
  std::string demo;
  std::string dataFile;
  int rank;  // where the game enters the top ten, 1 the best
  std::string viewerClicks = "";  // on tick 1 of the watching run, before the replay
};

PlayedGame goldenGame() { return {"a long game with chains", readText(kGolden), shippedDataFile(), 1}; }

// A short game with two pause clicks, on a day whose remarks take extra
// draws; it scores 2, enough for rank 10 of this top ten.
const std::string kShortDemo =
    "date 26/08/15\n1 down space\n2 up space\n40 down left\n55 up left\n90 down space\n91 up space\n"
    "120 menu pause\n150 menu pause\n200 down right\n230 up right\n260 down down\n300 up down\n"
    "330 down left\n345 up left\n400 down down\n401 up down\n";
const std::string kShortData = dataFileWithScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 0});

PlayedGame shortGame() {
  return {"a short game with pauses", kShortDemo + "1400 name テスト\n1420 end\n", kShortData, 10};
}

// The short game played with 音 off from the start and おんがく and 音 clicked
// during it, watched by a viewer who has おんがく off and 音 on.
const std::string kSwitchedDemo =
    "date 26/08/15\n1 menu sound\n1 down space\n2 up space\n40 down left\n55 up left\n90 down space\n"
    "91 up space\n100 menu bgm\n120 menu pause\n150 menu pause\n180 menu sound\n200 down right\n230 up right\n"
    "250 menu bgm\n260 down down\n300 up down\n330 down left\n345 up left\n400 down down\n401 up down\n"
    "600 menu sound\n";

PlayedGame switchedGame() {
  return {"a short game with the switches clicked", kSwitchedDemo + "1400 name テスト\n1420 end\n", kShortData, 10,
          "1 menu bgm\n"};
}

// The short game, whose end is on tick 1257, with 音 switched off before the
// game-over screen's jingle and おんがく clicked while that screen is on.
PlayedGame gameOverClicksGame() {
  return {"a short game with the switches clicked on its game-over screen",
          kShortDemo + "1258 menu sound\n1300 menu bgm\n1400 name テスト\n1420 end\n", kShortData, 10};
}

class ReplayOfAPlayedGame : public ::testing::TestWithParam<const char*> {
 protected:
  static PlayedGame game() {
    const std::string name = GetParam();
    if (name == "Long") return goldenGame();
    if (name == "GameOverClicks") return gameOverClicksGame();
    return name == "Short" ? shortGame() : switchedGame();
  }
};

TEST_P(ReplayOfAPlayedGame, ReproducesEveryTickAndItsSoundAndChangesNoRecord) {
  PlayedGame game = this->game();
  GameRun played = runDemo(game.demo, {.dataFile = game.dataFile});
  ASSERT_EQ(played.exitCode, 0) << played.err;
  char name[16];
  std::snprintf(name, sizeof name, "/replays/%02d.txt", game.rank);
  const std::string replayFile = played.programDir + name;
  const std::string replayText = readText(replayFile);
  std::smatch end;
  ASSERT_TRUE(std::regex_search(replayText, end, std::regex(R"(\n(\d+) end\n(\d+ menu \w+\n)*$)"))) << game.what;
  const long endTick = std::stol(end[1]);
  const long ticks = endTick + 120;  // to the game-over screen's 120th tick
  const std::string dataBefore = played.dataFile().value();

  // The replay starts on tick `at` of the watching run, after the viewer's
  // clicks on tick 1.
  const long at = game.viewerClicks.empty() ? 1 : 2;
  GameRun watched = runDemo(game.viewerClicks + std::to_string(at) + " menu replay " + std::to_string(game.rank) +
                                "\n" + std::to_string(at + ticks + 5) + " end\n",
                            {.programDir = played.programDir});
  ASSERT_EQ(watched.exitCode, 0) << watched.err;

  const Dumps p(played), w(watched);
  const long start = p.gameStart(1);
  const std::string switches = std::string("\nswitches ") + (p.at(start).value("bgmChecked").toBool() ? "1 " : "0 ") +
                               (p.at(start).value("soundChecked").toBool() ? "1\n" : "0\n");
  EXPECT_NE(replayText.find(switches), std::string::npos) << replayText.substr(0, 200);
  expectSameGame(p, start, w, at, gameTicks(1, ticks));
  EXPECT_EQ(w.mode(at + endTick - 2), 1);
  EXPECT_EQ(w.mode(at + endTick - 1), 2);
  EXPECT_EQ(w.at(at + endTick - 1).value("score"), p.at(start + endTick - 1).value("score"));
  const QJsonArray top = played.dumps.back().value("hiScore").toArray();
  EXPECT_EQ(w.at(at + endTick - 1).value("score").toInteger(), top.at(game.rank - 1).toInteger());
  EXPECT_EQ(soundOfGame(watched, at, ticks), soundOfGame(played, start, ticks));

  // Back at the title with the live session's state and the viewer's
  // switches; no name dialog, no change of the top ten, no file written.
  EXPECT_EQ(w.mode(at + ticks + 1), 0);
  EXPECT_EQ(w.at(at + ticks + 1).value("draws").toInteger(), 0);
  EXPECT_EQ(w.at(at + ticks + 1).value("bgmChecked").toBool(), game.viewerClicks.find("bgm") == std::string::npos);
  EXPECT_TRUE(w.at(at + ticks + 1).value("soundChecked").toBool());
  for (const QJsonObject& d : watched.dumps) {
    ASSERT_FALSE(d.value("form2Visible").toBool()) << d.value("tick").toInteger();
    ASSERT_EQ(d.value("hiScore"), played.dumps.back().value("hiScore")) << d.value("tick").toInteger();
  }
  EXPECT_EQ(watched.dataFile(), dataBefore);
  EXPECT_EQ(readText(replayFile), replayText);
}

INSTANTIATE_TEST_SUITE_P(Games, ReplayOfAPlayedGame, ::testing::Values("Long", "Short", "Switched", "GameOverClicks"),
                         [](const auto& info) { return std::string(info.param); });

// A session that first plays a game of its own (the same short game again,
// which ties the tenth score and stays out) has moved the generator on; the
// replay still reproduces its game, and a game played after it is the one
// the session would have played without it.
TEST(Replay, WatchedAfterOtherGamesStillReproducesAndTheSessionGoesOn) {
  GameRun played = runDemo(kShortDemo + "1400 name テスト\n1420 end\n", {.dataFile = kShortData});
  ASSERT_EQ(played.exitCode, 0) << played.err;
  const long watchAt = 1500, replayTicks = 1257 + 121, after = watchAt + replayTicks;
  GameRun watched = runDemo(kShortDemo + "1500 menu replay 10\n2900 down space\n2901 up space\n4000 end\n",
                            {.programDir = played.programDir});
  ASSERT_EQ(watched.exitCode, 0) << watched.err;
  GameRun alone = runDemo(kShortDemo + "1500 down space\n1501 up space\n2600 end\n", {.dataFile = played.dataFile()});
  ASSERT_EQ(alone.exitCode, 0) << alone.err;

  const Dumps p(played), w(watched), a(alone);
  ASSERT_EQ(p.mode(1256), 1);
  ASSERT_EQ(p.mode(1257), 2);
  EXPECT_FALSE(w.at(1376).value("form2Visible").toBool());  // the second short game stayed out
  EXPECT_GT(w.at(watchAt - 1).value("draws").toInteger(), 0);
  expectSameGame(p, 1, w, watchAt, gameTicks(1, replayTicks - 1));
  EXPECT_EQ(w.mode(after), 0);
  EXPECT_EQ(w.at(after).value("draws"), w.at(watchAt - 1).value("draws"));
  EXPECT_EQ(w.at(after).value("draws"), a.at(watchAt - 1).value("draws"));
  expectSameGame(a, a.gameStart(watchAt), w, w.gameStart(after), gameTicks(1, 1100));
}

// A replay that cannot be kept (here no folder can be made for it, as on a
// full disk) is said so as a data file that cannot be saved is; the top ten
// is saved all the same.
TEST(Replay, ReplayThatCannotBeKeptIsSaidSo) {
  GameRun first = runDemo("1 end\n", {.dataFile = kShortData});
  std::ofstream(first.programDir + "/replays") << "not a folder\n";
  GameRun run = runDemo(shortGame().demo, {.programDir = first.programDir});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("message: リプレイを保存できませんでした。\n" + first.programDir + "/replays/"), std::string::npos)
      << run.err;
  EXPECT_NE(run.dataFile(), kShortData);
}

// A good replay of a game with no input after its start: 1018 ticks, score 4.
const std::string kStillGame =
    "reppora 1\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nentry 4 x\n1 down space\n2 up space\n1018 end\n";

TEST(Replay, FileGivenOnTheCommandLineIsWatchedFirst) {
  GameRun probe = runDemo("1 end\n");
  const std::string file = probe.programDir + "/../shared.txt";
  std::ofstream(file, std::ios::binary) << kStillGame;
  GameRun run = runDemo("1200 end\n", {.dumpTicks = "1,1017,1018,1139,1140", .extraArgs = {"--replay", file}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.at(1).value("mode").toInteger(), 1);
  EXPECT_EQ(run.at(1017).value("mode").toInteger(), 1);
  EXPECT_EQ(run.at(1018).value("mode").toInteger(), 2);
  EXPECT_EQ(run.at(1018).value("score").toInteger(), 4);
  EXPECT_EQ(run.at(1139).value("mode").toInteger(), 3);  // the game-over screen has run out
  EXPECT_EQ(run.at(1140).value("mode").toInteger(), 0);
  EXPECT_EQ(run.at(1140).value("draws").toInteger(), 0);
  EXPECT_EQ(run.err.find("記録どおり"), std::string::npos) << run.err;
}

// A replay watched before any game is played leaves the live game at the
// title with start-up's zeros, which hold every rule that applies to them.
TEST(Replay, WatchedBeforeAnyGameKeepsTheInvariants) {
  GameRun probe = runDemo("1 end\n");
  const std::string file = probe.programDir + "/../still.txt";
  std::ofstream(file, std::ios::binary) << kStillGame;
  GameRun run = runDemo("1300 end\n", {.dumpTicks = "1140", .extraArgs = {"--replay", file, "--check-invariants"}});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.at(1140).value("mode").toInteger(), 0);
}

// A file of the same version that plays out otherwise than it says (here a
// score the game does not reach, or a later end) is watched to its end and
// then said to be so.
TEST(Replay, ReplayThatPlaysOutDifferentlyIsSaidToBeSo) {
  for (const char* from : {"entry 4 x", "1018 end"}) {
    std::string text = std::regex_replace(kStillGame, std::regex(from),
                                          std::string(from) == "entry 4 x" ? "entry 5 x" : "1020 end");
    GameRun probe = runDemo("1 end\n");
    const std::string file = probe.programDir + "/../other.txt";
    std::ofstream(file, std::ios::binary) << text;
    GameRun run = runDemo("1200 end\n", {.dumpTicks = "1139,1140", .extraArgs = {"--replay", file}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.at(1140).value("mode").toInteger(), 0) << from;
    EXPECT_NE(run.err.find("message: このリプレイは記録どおりに再生できませんでした。"), std::string::npos)
        << from << "\n" << run.err;
  }
}

struct DamagedFile {
  std::string text;
  const char* reason;
};

// Named on the command line, a damaged file ends the game before it starts,
// with one line that gives the reason.
TEST(Replay, DamagedFileIsRefusedWithItsReasonAndTheTopTenUntouched) {
  const DamagedFile cases[] = {
      {std::regex_replace(kStillGame, std::regex("reppora 1"), "reppora 4"),
       "line 1: made by version 4 of the game; this is version 3"},
      {std::regex_replace(kStillGame, std::regex("2 up space"), "2 up shift"),
       "line 6: expected left, right, down or space"},
      {kStillGame.substr(0, kStillGame.find("1018 end")), "the file ends before its end line"},
  };
  for (const DamagedFile& c : cases) {
    GameRun probe = runDemo("1 end\n");
    const std::string file = probe.programDir + "/../damaged.txt";
    std::ofstream(file, std::ios::binary) << c.text;
    GameRun run = runDemo("5 end\n", {.extraArgs = {"--replay", file}});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.err, "reppora: " + file + ": " + c.reason + "\n");
    EXPECT_TRUE(run.dumps.empty()) << c.reason;
    EXPECT_EQ(run.dataFile(), shippedDataFile()) << c.reason;
  }
}

// In the replays folder a damaged file only means that its entry has no
// replay: the game starts as ever, and the file is left for the player. The
// same file undamaged is watched.
TEST(Replay, DamagedStoredReplayOnlyMeansNoReplay) {
  std::string data = dataFileWithScores({4, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  GameRun first = runDemo("1 end\n", {.dataFile = data});
  fs::create_directories(first.programDir + "/replays");
  const std::string stored = first.programDir + "/replays/01.txt";
  const std::string intact = std::regex_replace(kStillGame, std::regex("entry 4 x"), "entry 4 だよん");
  std::ofstream(stored, std::ios::binary) << intact;
  GameRun watched = runDemo("1 menu replay 1\n5 end\n", {.programDir = first.programDir});
  ASSERT_EQ(watched.exitCode, 0) << watched.err;
  EXPECT_EQ(watched.at(1).value("mode").toInteger(), 1);

  const std::string damaged = std::regex_replace(intact, std::regex("1018 end"), "1018 finish");
  std::ofstream(stored, std::ios::binary) << damaged;
  GameRun run = runDemo("1 menu replay 1\n5 end\n", {.programDir = first.programDir});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("message: 1位の記録にはリプレイがありません。"), std::string::npos) << run.err;
  for (const QJsonObject& d : run.dumps) EXPECT_EQ(d.value("mode").toInteger(), 0);
  EXPECT_EQ(run.dataFile(), data);
  EXPECT_EQ(readText(stored), damaged);
}

// The golden game's 345 enters at rank 9: the replay of rank 9 moves to 10,
// and that of the old tenth is gone.
TEST(Replay, EntryPushedOutOfTheTopTenLosesItsReplay) {
  std::string data = dataFileWithScores({1000, 900, 800, 700, 600, 500, 400, 350, 340, 330});
  GameRun first = runDemo("1 end\n", {.dataFile = data});
  fs::create_directories(first.programDir + "/replays");
  auto stored = [&](int rank) {
    char name[16];
    std::snprintf(name, sizeof name, "/replays/%02d.txt", rank);
    return first.programDir + name;
  };
  const std::string ninth = std::regex_replace(kStillGame, std::regex("entry 4 x"), "entry 340 だよん");
  const std::string tenth = std::regex_replace(kStillGame, std::regex("entry 4 x"), "entry 330 だよん");
  std::ofstream(stored(9), std::ios::binary) << ninth;
  std::ofstream(stored(10), std::ios::binary) << tenth;

  GameRun run = runDemo(readText(kGolden), {.dumpTicks = "", .programDir = first.programDir});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(readText(stored(10)), ninth);
  std::string now = readText(stored(9));
  EXPECT_TRUE(now.starts_with(
      "reppora 2\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nswitches 1 1\nentry 345 くぬ\n1 down space\n"))
      << now.substr(0, 200);
  EXPECT_TRUE(now.ends_with("\n6006 end\n"));
  EXPECT_EQ(std::distance(fs::directory_iterator(first.programDir + "/replays"), {}), 2);
  EXPECT_NE(run.dataFile().value().find("\r\n 345 \r\n 340 \r\n"), std::string::npos);
}

}  // namespace
