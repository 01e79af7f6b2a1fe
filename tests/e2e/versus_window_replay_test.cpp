// A match played in the window, saved as a match replay and watched in the
// window: the same match tick for tick through the same sitting, ended by
// playing out or by the viewer's key, and never counted in the tally.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/game_run.h"
#include "support/test_folder.h"

namespace {

// The start key at tick 10, so that the watched sitting's tick T is the
// played one's T + 9; the player steers a few pairs, so that a replay that
// did not play the left well's keys back would differ.
const std::string kPlayed =
    "date 26/12/18\n10 down space\n14 up space\n"
    "230 down left\n262 up left\n300 down space\n304 up space\n"
    "420 down right\n440 up right\n500 down down\n520 up down\n";
constexpr long kOffset = 9;

std::string readText(const std::string& path) {
  std::stringstream s;
  s << std::ifstream(path).rdbuf();
  return s.str();
}

// A sitting's dump without the run's own tick numbers.
QJsonObject withoutTicks(QJsonObject dump) {
  dump.remove("tick");
  QJsonObject match = dump.value("match").toObject();
  match.remove("tick");
  for (const char* side : {"left", "right"}) {
    QJsonObject well = match.value(side).toObject();
    well.remove("tick");
    match.insert(side, well);
  }
  dump.insert("match", match);
  return dump;
}

long firstResultTick(const GameRun& run) {
  for (const QJsonObject& d : run.dumps)
    if (d.value("sitting").toObject().value("screen") == "result") return d.value("tick").toInteger();
  return 0;
}

class VersusWindowReplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TestFolder("reppora-window-match");
    file_ = *folder_ / "match.txt";
    played_ = new GameRun(runDemo(kPlayed + "5000 end\n", {.extraArgs = {"--mode", "computer-easy", "--save-replay", file_}}));
  }
  static void TearDownTestSuite() {
    delete played_;
    delete folder_;
  }
  static TestFolder* folder_;
  static std::string file_;
  static GameRun* played_;
};

TestFolder* VersusWindowReplay::folder_ = nullptr;
std::string VersusWindowReplay::file_;
GameRun* VersusWindowReplay::played_ = nullptr;

// Watched on another date, the replay's own date is her calendar.
TEST_F(VersusWindowReplay, ASavedMatchIsWatchedInTheWindowTickForTickToItsEnd) {
  const GameRun& played = *played_;
  ASSERT_EQ(played.exitCode, 0) << played.err;
  ASSERT_TRUE(readText(file_).starts_with("reppora match 1\nmode computer easy\nseed 1\ndate 26/12/18\n")) << readText(file_);
  const long result = firstResultTick(played);
  ASSERT_GT(result, 0) << "the match never ended";
  const std::string tally = readText(played.programDir + "/versus-tally.txt");

  GameRun watched = runDemo("date 27/03/03\n" + std::to_string(result - kOffset + 1000) + " end\n",
                            {.extraArgs = {"--replay", file_}});
  ASSERT_EQ(watched.exitCode, 0) << watched.err;
  for (long tick = 10; tick <= result + 899; ++tick) {
    ASSERT_EQ(withoutTicks(watched.at(tick - kOffset)), withoutTicks(played.at(tick))) << "tick " << tick;
  }
  EXPECT_EQ(watched.at(result - kOffset).value("match").toObject().value("result"), "right");
  // Played out: the result screen's time, then the title.
  EXPECT_FALSE(watched.at(result - kOffset + 901).contains("sitting"));
  EXPECT_EQ(watched.at(result - kOffset + 901).value("mode").toInteger(), 0);
  EXPECT_FALSE(std::filesystem::exists(watched.programDir + "/versus-tally.txt")) << "a watched match is no round";
  EXPECT_EQ(watched.err.find("記録どおり"), std::string::npos) << watched.err;
  EXPECT_EQ(tally, "reppora versus tally 1\ncomputer-easy 0 1 0\ncomputer-normal 0 0 0\ncomputer-hard 0 0 0\ntwo 0 0 0\n");
}

// A file whose round ends on another tick than the match it plays is
// watched to its end, and then said to be so.
TEST_F(VersusWindowReplay, AMatchThatEndsOtherwiseThanItsFileSaysIsSaidToBeSo) {
  ASSERT_EQ(played_->exitCode, 0) << played_->err;
  const long result = firstResultTick(*played_);
  ASSERT_GT(result, 0);
  std::string text = readText(file_);
  const size_t end = text.rfind('\n', text.size() - 2) + 1;
  text = text.substr(0, end) + std::to_string(std::stol(text.substr(end)) + 1) + " end\n";
  const std::string other = *folder_ / "other.txt";
  std::ofstream(other) << text;
  GameRun watched = runDemo(std::to_string(result - kOffset + 20) + " end\n", {.extraArgs = {"--replay", other}});
  ASSERT_EQ(watched.exitCode, 0) << watched.err;
  EXPECT_EQ(watched.at(result - kOffset).value("sitting").toObject().value("screen"), "result");
  EXPECT_NE(watched.err.find("message: このリプレイは記録どおりに再生できませんでした。"), std::string::npos) << watched.err;
}

// The viewer's turn key ends the watched match at once, back to the title;
// the viewer's other keys steer nothing.
TEST_F(VersusWindowReplay, TheViewersKeyEndsAWatchedMatchAndItsOtherKeysDoNothing) {
  ASSERT_EQ(played_->exitCode, 0) << played_->err;
  GameRun watched = runDemo("300 down left\n340 up left\n600 down space\n604 up space\n700 end\n",
                            {.extraArgs = {"--replay", file_}});
  ASSERT_EQ(watched.exitCode, 0) << watched.err;
  for (long tick : {300L, 340L, 599L})
    EXPECT_EQ(withoutTicks(watched.at(tick)), withoutTicks(played_->at(tick + kOffset))) << "tick " << tick;
  EXPECT_TRUE(watched.at(599).contains("sitting"));
  EXPECT_FALSE(watched.at(600).contains("sitting"));
  EXPECT_EQ(watched.at(600).value("mode").toInteger(), 0);
}

}  // namespace
