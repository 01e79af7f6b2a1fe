// A game that packs the well to its top (tools/autoplay --pack: 24 pairs,
// no piece cleared) ends on tick 924 with 50 pieces in the 51-slot table.
// The end of its game-over screen frees them before the next pair is
// parked, so the ranking follows instead of the fatal box.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <fstream>
#include <sstream>

#include "support/game_run.h"

namespace {

long num(const QJsonObject& d, const char* name) { return d.value(name).toInteger(); }

TEST(PackedWell, TheRankingFollowsAGameThatFilledThePieceTable) {
  std::stringstream demo;
  demo << std::ifstream(std::string(SOURCE_DIR) + "/tests/e2e/packed_well.demo").rdbuf();
  GameRun run = runDemo(demo.str(), {.dumpTicks = "924,1044,1045"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("ワークエラーです"), std::string::npos) << run.err;
  EXPECT_EQ(num(run.at(924), "mode"), 2);
  EXPECT_EQ(num(run.at(924), "liveCount"), 50);
  EXPECT_EQ(num(run.at(1044), "mode"), 2);
  QJsonObject ranking = run.at(1045);
  EXPECT_EQ(num(ranking, "mode"), 3);
  EXPECT_EQ(num(ranking, "liveCount"), 2);
  EXPECT_EQ(ranking.value("nextIds").toArray().at(0).toInt(), 0);
  EXPECT_EQ(ranking.value("nextIds").toArray().at(1).toInt(), 1);
}

}  // namespace
