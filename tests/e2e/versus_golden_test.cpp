// The versus golden match: a seeded computer-vs-computer match played by the
// game executable must give the same states, sounds and pictures as when it
// was recorded; tools/regenerate_golden.sh renews the files when a change is
// intended.

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonDocument>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/game_run.h"

namespace {

// The folder holds both sides of the comparison: ticks.sh and match.demo drive the run, while
// dumps.jsonl, sound.log and frames/ are what its results must equal.
const std::string kGolden = std::string(SOURCE_DIR) + "/tests/e2e/golden/versus";

// Only a line that is wholly NAME=value is kept, as regex_match must cover the entire line; one
// with quotes, spaces or an empty value is skipped. If a name comes twice, the later value wins.
std::map<std::string, std::string> goldenSettings() {
  std::map<std::string, std::string> settings;
  std::regex line(R"((\w+)=([\w:,\-]+))");
  for (const std::string& l : readLines(kGolden + "/ticks.sh")) {
    std::smatch m;
    if (std::regex_match(l, m, line)) settings[m[1]] = m[2];
  }
  return settings;
}

std::string readText(const std::string& path) {
  std::stringstream s;
  s << std::ifstream(path, std::ios::binary).rdbuf();
  return s.str();
}

// GoogleTest builds a new fixture object for each test, so the run lives in static members: the
// match is played once and the tests only read its results.
class VersusGolden : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    settings_ = new std::map<std::string, std::string>(goldenSettings());
    auto& s = *settings_;
    run_ = new GameRun(runDemo(readText(kGolden + "/match.demo"),
                               {.dumpTicks = s["DUMP_TICKS"],
                                .frameTicks = s["FRAME_TICKS"],
                                .extraArgs = {"--mode", s["MODE"], "--seed", s["SEED"]}}));
  }
  static void TearDownTestSuite() {
    delete run_;
    delete settings_;
    run_ = nullptr;
    settings_ = nullptr;
  }
  static GameRun* run_;
  static std::map<std::string, std::string>* settings_;
};

GameRun* VersusGolden::run_ = nullptr;
std::map<std::string, std::string>* VersusGolden::settings_ = nullptr;

TEST_F(VersusGolden, StatesAndSoundsMatchTheRecording) {
  ASSERT_EQ(run_->exitCode, 0) << run_->err;
  const std::vector<std::string> expected = readLines(kGolden + "/dumps.jsonl");
  // Equal sizes must be asserted first, since the loop indexes the run's dumps by the recording's
  // count.
  ASSERT_EQ(run_->dumps.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // Parsing the recorded line compares values, so key order and spacing in the file do not
    // matter.
    QJsonObject want = QJsonDocument::fromJson(QByteArray::fromStdString(expected[i])).object();
    EXPECT_EQ(run_->dumps[i], want) << "tick " << want.value("tick").toInteger();
  }
  EXPECT_EQ(run_->soundLog, readLines(kGolden + "/sound.log"));
}

// The match is a real one: it counts down, both wells play, one wins.
TEST_F(VersusGolden, TheMatchIsPlayedToAWin) {
  EXPECT_EQ(run_->at(1).value("phase").toString(), "countdown");
  const QJsonObject play = run_->at(3000);
  EXPECT_EQ(play.value("phase").toString(), "play");
  EXPECT_GT(play.value("left").toObject().value("score").toInteger(), 0);
  EXPECT_GT(play.value("right").toObject().value("score").toInteger(), 0);
  EXPECT_EQ(run_->dumps.back().value("result").toString(), "right");
}

TEST_F(VersusGolden, FramesMatchTheRecording) {
  std::stringstream ticks(settings_->at("FRAME_TICKS"));
  for (std::string tick; std::getline(ticks, tick, ',');) {
    // Pads the tick to six digits, so 300 becomes /000300.png. A tick of more than six digits
    // would wrap the unsigned count.
    const std::string name = "/" + std::string(6 - tick.size(), '0') + tick + ".png";
    QImage want(QString::fromStdString(kGolden + "/frames" + name));
    QImage got(QString::fromStdString(run_->framePath(std::stol(tick))));
    ASSERT_FALSE(want.isNull()) << name;
    ASSERT_EQ(got.size(), QSize(600, 260)) << name;
    // Both go to one pixel format first, so that only the colours decide and not how each PNG was
    // stored.
    EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), want.convertToFormat(QImage::Format_RGB32)) << name;
  }
}

// A plain TEST outside the fixture, because each case starts its own short run and needs nothing
// from the golden match.
TEST(VersusMode, UnknownModesAndMissingLevelsAreRefused) {
  struct Case {
    const char* mode;
    const char* why;
  };
  const Case cases[] = {{"three", "unknown mode"},
                        {"computer-best", "unknown mode"},
                        {"computer-vs-computer:normal", "expected computer-vs-computer:LEVEL:LEVEL"},
                        {"computer-vs-computer:hard:best", "expected computer-vs-computer:LEVEL:LEVEL"}};
  for (const Case& c : cases) {
    GameRun run = runDemo("10 end\n", {.extraArgs = {"--mode", c.mode}});
    EXPECT_EQ(run.exitCode, 2) << c.mode;
    // Without a newline, find gives npos and substr keeps the whole text.
    const std::string firstLine = run.err.substr(0, run.err.find('\n'));
    EXPECT_NE(firstLine.find(c.why), std::string::npos) << c.mode << ": " << firstLine;
  }
}

}  // namespace
