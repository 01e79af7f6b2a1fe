// Matches in the window through the harness: against her to the result
// screen, the tally file, a rematch and the way back to the title; the pause
// of a match; her lines at the match's moments; player two's keys.

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <set>
#include <sstream>

#include "companion/message_tables.h"
#include "core/game_state.h"
#include "companion/versus_lines.h"
#include "support/game_run.h"

namespace {

// The start key pressed on the title at tick 10; the countdown runs 189
// ticks from there.
const std::string kStart = "date 26/12/18\n10 down space\n14 up space\n";
constexpr long kPlayFrom = 10 + 189 + 1;

QJsonObject matchAt(const GameRun& run, long tick) { return run.at(tick).value("match").toObject(); }
QJsonObject wellAt(const GameRun& run, long tick, const char* side) {
  return matchAt(run, tick).value(side).toObject();
}
std::string screenAt(const GameRun& run, long tick) {
  return run.at(tick).value("sitting").toObject().value("screen").toString().toStdString();
}

// The first tick whose dump shows the result screen; 0 when none does.
long firstResultTick(const GameRun& run) {
  for (const QJsonObject& d : run.dumps)
    if (d.value("sitting").toObject().value("screen") == "result") return d.value("tick").toInteger();
  return 0;
}

std::string readText(const std::string& path) {
  std::stringstream s;
  s << std::ifstream(path).rdbuf();
  return s.str();
}

std::vector<std::string> bubble(const QJsonObject& well) {
  std::vector<std::string> lines;
  for (const QJsonValue& v : well.value("bubble").toArray()) lines.push_back(v.toString().toStdString());
  return lines;
}

// A message's lines as the bubble's dump lists them: each ended by a newline
// but the last.
std::vector<std::string> linesOf(const Message& m) {
  std::vector<std::string> lines;
  std::istringstream text(std::string(m.text.japanese) + "\n");
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// Her messages for a moment, each as the bubble shows its lines.
std::set<std::vector<std::string>> linesOf(VersusMoment moment) {
  std::set<std::vector<std::string>> out;
  for (const Message& m : versusMessages(moment)) out.insert(linesOf(m));
  return out;
}

class VersusWindow : public ::testing::Test {
 protected:
  // A player who presses nothing after the start loses to よわい within a
  // minute; the result screen then runs its 900 ticks back to the title.
  static void SetUpTestSuite() {
    lost_ = new GameRun(runDemo(kStart + "6000 end\n", {.frameTicks = "300,6000",
                                                      .extraArgs = {"--mode", "computer-easy", "--check-invariants"}}));
  }
  static void TearDownTestSuite() {
    delete lost_;
    lost_ = nullptr;
  }
  static GameRun* lost_;
};

GameRun* VersusWindow::lost_ = nullptr;

TEST_F(VersusWindow, AMatchAgainstHerPlaysToItsResultAndTheTallyFileCountsIt) {
  const GameRun& run = *lost_;
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.at(9).value("mode").toInteger(), 0) << "the title before the start key";
  EXPECT_EQ(matchAt(run, 10).value("phase"), "countdown");
  EXPECT_EQ(matchAt(run, kPlayFrom).value("phase"), "play");
  const long result = firstResultTick(run);
  ASSERT_GT(result, kPlayFrom) << "the match never ended";
  EXPECT_LT(result, kPlayFrom + 60 * 63) << "she took over a minute";
  EXPECT_EQ(matchAt(run, result).value("result"), "right");
  EXPECT_EQ(run.at(result).value("sitting").toObject().value("wins").toArray(), (QJsonArray{0, 1}));
  EXPECT_EQ(QImage(QString::fromStdString(run.framePath(300))).size(), QSize(600, 260));
  EXPECT_EQ(readText(run.programDir + "/versus-tally.txt"),
            "reppora versus tally 1\ncomputer-easy 0 1 0\ncomputer-normal 0 0 0\ncomputer-hard 0 0 0\ntwo 0 0 0\n");
  // The result screen's time out: the title, on the game alone's frame.
  EXPECT_EQ(screenAt(run, result + 900), "result");
  EXPECT_FALSE(run.at(result + 901).contains("sitting"));
  EXPECT_EQ(run.at(result + 901).value("mode").toInteger(), 0);
  // From then on the game alone's screens between games take turns (the
  // title, then the top ten), whichever the demo ends on; no match again.
  const long lastMode = run.dumps.back().value("mode").toInteger();
  EXPECT_TRUE(lastMode == kTitle || lastMode == kRanking) << lastMode;
  EXPECT_FALSE(run.dumps.back().contains("sitting"));
  EXPECT_EQ(QImage(QString::fromStdString(run.framePath(6000))).size(), QSize(300, 240));
}

// A damaged tally file counts as zeros and is written whole again; one that
// is there but cannot be read (a FIFO) is left as it is, and the player is
// told.
TEST_F(VersusWindow, ADamagedTallyFileStartsAgainAndAnUnreadableOneIsLeftAlone) {
  const long result = firstResultTick(*lost_);
  ASSERT_GT(result, 0);
  const std::string demo = kStart + std::to_string(result + 5) + " end\n";
  GameRun first = runDemo("1 end\n");
  const std::string tally = first.programDir + "/versus-tally.txt";

  std::ofstream(tally) << "reppora versus tally 1\ncomputer-easy 3 x 0\n";
  GameRun damaged = runDemo(demo, {.dumpTicks = "", .extraArgs = {"--mode", "computer-easy"}, .programDir = first.programDir});
  ASSERT_EQ(damaged.exitCode, 0) << damaged.err;
  EXPECT_EQ(readText(tally),
            "reppora versus tally 1\ncomputer-easy 0 1 0\ncomputer-normal 0 0 0\ncomputer-hard 0 0 0\ntwo 0 0 0\n");

  std::filesystem::remove(tally);
  ASSERT_EQ(mkfifo(tally.c_str(), 0600), 0);
  GameRun fifo = runDemo(demo, {.dumpTicks = "", .extraArgs = {"--mode", "computer-easy"}, .programDir = first.programDir});
  ASSERT_EQ(fifo.exitCode, 0) << fifo.err;
  EXPECT_TRUE(std::filesystem::is_fifo(tally));
  EXPECT_NE(fifo.err.find("message: たいせんの記録を読めないので、保存しません。"), std::string::npos) << fifo.err;
}

// Her face and bubble answer the match: her opening line, the player's
// well nearly full or the nuisance she sends, and her win.
TEST_F(VersusWindow, HerBubbleSaysHerLinesAtTheMatchsMoments) {
  const GameRun& run = *lost_;
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const long result = firstResultTick(run);
  ASSERT_GT(result, 0);
  EXPECT_TRUE(linesOf(VersusMoment::Start).count(bubble(wellAt(run, 10, "right"))));
  EXPECT_TRUE(linesOf(VersusMoment::Start).count(bubble(wellAt(run, kPlayFrom - 1, "right"))))
      << "her opening line stays through the countdown";
  std::set<VersusMoment> seen;
  for (long tick = kPlayFrom; tick < result; ++tick) {
    const std::vector<std::string> said = bubble(wellAt(run, tick, "right"));
    for (VersusMoment m : {VersusMoment::Sent, VersusMoment::YourTrouble, VersusMoment::HerChain})
      if (linesOf(m).count(said)) seen.insert(m);
  }
  EXPECT_TRUE(seen.count(VersusMoment::Sent)) << "no line of hers about the nuisance she sent";
  EXPECT_TRUE(seen.count(VersusMoment::YourTrouble)) << "no line of hers about the player's full well";
  EXPECT_TRUE(seen.count(VersusMoment::HerChain)) << "no line of hers about her chains";
  EXPECT_TRUE(linesOf(VersusMoment::SheWins).count(bubble(wellAt(run, result, "right"))));
  EXPECT_TRUE(linesOf(VersusMoment::SheWins).count(bubble(wellAt(run, result + 500, "right"))))
      << "her line stays on the result screen";
}

// The turn key on the result screen, once its first second is over, starts
// a new round on the next seed with the sitting's tally kept; the pause
// ends the sitting at once. Before that second the key does nothing.
TEST_F(VersusWindow, TheResultScreensTurnKeyRematchesAndItsPauseGoesToTheTitle) {
  const long result = firstResultTick(*lost_);
  ASSERT_GT(result, 0);
  auto at = [result](long after) { return std::to_string(result + after); };
  GameRun rematch = runDemo(kStart + at(30) + " down space\n" + at(32) + " up space\n" + at(70) + " down space\n" +
                                at(72) + " up space\n" + at(200) + " end\n",
                            {.extraArgs = {"--mode", "computer-easy"}});
  ASSERT_EQ(rematch.exitCode, 0) << rematch.err;
  EXPECT_EQ(screenAt(rematch, result + 69), "result");
  EXPECT_EQ(screenAt(rematch, result + 70), "match");
  EXPECT_EQ(matchAt(rematch, result + 70).value("phase"), "countdown");
  EXPECT_EQ(rematch.at(result + 70).value("sitting").toObject().value("wins").toArray(), (QJsonArray{0, 1}));
  const auto seedAt = [](const GameRun& run, long tick) {
    return run.at(tick).value("sitting").toObject().value("seed").toInteger();
  };
  EXPECT_EQ(seedAt(*lost_, 10), 1) << "--seed's default";
  EXPECT_EQ(seedAt(rematch, result + 70), 2);

  GameRun back = runDemo(kStart + at(10) + " menu pause\n" + at(20) + " end\n",
                         {.extraArgs = {"--mode", "computer-easy"}});
  ASSERT_EQ(back.exitCode, 0) << back.err;
  EXPECT_EQ(screenAt(back, result + 9), "result");
  EXPECT_EQ(back.at(result + 11).value("mode").toInteger(), 0) << "the pause on the result screen is the title";
}

// The pause holds both wells and the referee: nothing of either well moves
// until it is clicked again, then both go on. Meanwhile she says she rests,
// as in the game alone, whatever she was saying before.
TEST_F(VersusWindow, ThePauseHoldsBothWells) {
  GameRun run = runDemo(kStart + "400 menu pause\n600 menu pause\n700 end\n", {.extraArgs = {"--mode", "computer-normal"}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* side : {"left", "right"}) {
    EXPECT_EQ(wellAt(run, 401, side).value("paused").toInteger(), 1) << side;
    for (const char* field : {"pairX", "pairY", "fallWait", "score", "pieces"})
      EXPECT_EQ(wellAt(run, 401, side).value(field), wellAt(run, 599, side).value(field)) << side << " " << field;
    EXPECT_EQ(wellAt(run, 601, side).value("paused").toInteger(), 0) << side;
  }
  for (const char* side : {"left", "right"})
    EXPECT_NE(wellAt(run, 601, side).value("pieces"), wellAt(run, 690, side).value("pieces")) << side << " stood still";
  const std::vector<std::string> rests = linesOf(kPauseMessage);
  EXPECT_NE(bubble(wellAt(run, 399, "right")), rests);
  EXPECT_EQ(bubble(wellAt(run, 401, "right")), rests);
}

// In a match of two players, player two's keys move the right-hand well's
// pair and player one's the left one's, each only their own.
TEST_F(VersusWindow, EachPlayersKeysMoveOnlyTheirOwnWell) {
  const std::string demo = kStart +
                           "220 p2 down left\n260 p2 up left\n"
                           "300 down right\n340 up right\n400 end\n";
  GameRun run = runDemo(demo, {.extraArgs = {"--mode", "two"}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto x = [&](long tick, const char* side) { return wellAt(run, tick, side).value("pairX").toInteger(); };
  EXPECT_LT(x(260, "right"), x(219, "right")) << "player two's left moved nothing";
  EXPECT_EQ(x(260, "left"), x(219, "left")) << "player two's left moved player one's pair";
  EXPECT_GT(x(340, "left"), x(299, "left")) << "player one's right moved nothing";
  EXPECT_EQ(x(340, "right"), x(299, "right")) << "player one's right moved player two's pair";

  // Outside a match of two, player two's keys are nobody's.
  GameRun alone = runDemo(kStart + "220 p2 down left\n260 p2 up left\n300 end\n", {.extraArgs = {"--mode", "computer-easy"}});
  ASSERT_EQ(alone.exitCode, 0) << alone.err;
  EXPECT_EQ(wellAt(alone, 260, "left").value("pairX"), wellAt(alone, 219, "left").value("pairX"));
}

}  // namespace
