// The golden replay: a whole game played back from its demo must give the
// same states and the same pictures as when it was recorded. Any change of
// behaviour shows up here; tools/regenerate_golden.sh renews the files when
// the change is intended.

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/game_run.h"

namespace {

const std::string kGolden = std::string(SOURCE_DIR) + "/tests/e2e/golden";

std::map<std::string, std::string> goldenTicks() {
  std::map<std::string, std::string> lists;
  std::regex line(R"((\w+)=([\d,]+))");
  for (const std::string& l : readLines(kGolden + "/ticks.sh")) {
    std::smatch m;
    if (std::regex_match(l, m, line)) lists[m[1]] = m[2];
  }
  return lists;
}

std::string readText(const std::string& path) {
  std::stringstream s;
  s << std::ifstream(path, std::ios::binary).rdbuf();
  return s.str();
}

class GoldenReplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto ticks = goldenTicks();
    run_ = new GameRun(runDemo(readText(kGolden + "/game.demo"),
                               {.dumpTicks = ticks["DUMP_TICKS"],
                                .frameTicks = ticks["FRAME_TICKS"],
                                .extraArgs = {"--check-invariants"}}));
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static GameRun* run_;
};

GameRun* GoldenReplay::run_ = nullptr;

TEST_F(GoldenReplay, StatesMatchTheRecording) {
  ASSERT_EQ(run_->exitCode, 0) << run_->err;
  std::vector<std::string> expected = readLines(kGolden + "/dumps.jsonl");
  ASSERT_EQ(run_->dumps.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    QJsonObject want = QJsonDocument::fromJson(QByteArray::fromStdString(expected[i])).object();
    EXPECT_EQ(run_->dumps[i], want) << "tick " << want.value("tick").toInteger() << "\n"
                                    << dumpDifference(run_->dumps[i], want);
  }
}

TEST_F(GoldenReplay, TheGameIsALongOneWithChains) {
  QJsonObject end = run_->at(6035);
  EXPECT_EQ(end.value("mode").toInteger(), 2);
  EXPECT_GE(end.value("score").toInteger(), 300);
  EXPECT_EQ(run_->at(6221).value("hiName").toArray().first().toString().toStdString(), "くぬ");
  // The confirm saved the new entry at once, in Shift_JIS, the old tenth gone.
  std::string file = run_->dataFile().value_or("");
  EXPECT_NE(file.find("\r\n\x82\xad\x82\xca\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\n 345 \r\n 300 \r\n"), std::string::npos);
  EXPECT_EQ(file.find(" 120 "), std::string::npos);
}

// Regions without text, compared pixel for pixel; text is left out so that
// another build of the same fonts cannot fail the test.
struct Region {
  long tick;
  int x, y, w, h;
  const char* what;
};
const Region kRegions[] = {
    {25, 50, 20, 200, 145, "title picture"}, {1500, 24, 0, 120, 240, "well"},   {1500, 168, 12, 100, 73, "face"},
    {1500, 192, 192, 48, 48, "next box"},     {3000, 24, 0, 120, 240, "well"},   {3000, 192, 192, 48, 48, "next box"},
    {4500, 24, 0, 120, 240, "well"},          {6000, 24, 0, 120, 240, "well"},   {6000, 168, 12, 100, 73, "face"},
    {6100, 168, 12, 100, 73, "crying face"},  {6219, 200, 128, 44, 73, "ranking face"},
};

TEST_F(GoldenReplay, FramesMatchTheRecordingOutsideTheTexts) {
  for (const Region& r : kRegions) {
    char name[16];
    std::snprintf(name, sizeof name, "/%06ld.png", r.tick);
    QImage want(QString::fromStdString(kGolden + "/frames" + name));
    QImage got(QString::fromStdString(run_->framePath(r.tick)));
    ASSERT_FALSE(want.isNull()) << name;
    ASSERT_FALSE(got.isNull()) << name;
    int differing = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) differing += (got.pixel(x, y) & 0xFFFFFF) != (want.pixel(x, y) & 0xFFFFFF);
    }
    EXPECT_EQ(differing, 0) << r.what << " at tick " << r.tick;
  }
}

}  // namespace
