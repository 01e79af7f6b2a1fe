// Whole sessions through the demo harness: the screen modes and their
// counters as real ticks drive them.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "support/game_run.h"

namespace {

long num(const QJsonObject& d, const char* name) { return d.value(name).toInteger(); }

TEST(ModeCycle, TitleAndRankingAlternateWithoutInput) {
  GameRun run = runDemo("date 26/12/18\n330 end\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 330u);
  struct Expect {
    long tick, mode, frameCount;
  } expected[] = {{1, 0, 1},   {100, 0, 100}, {101, 3, 0}, {102, 3, 1},
                  {161, 3, 60}, {162, 0, 0},  {262, 0, 100}, {263, 3, 0}};
  for (auto e : expected) {
    QJsonObject d = run.at(e.tick);
    EXPECT_EQ(num(d, "mode"), e.mode) << e.tick;
    EXPECT_EQ(num(d, "frameCount"), e.frameCount) << e.tick;
    EXPECT_FALSE(d.value("pauseVisible").toBool()) << e.tick;
    EXPECT_FALSE(d.value("timer2Enabled").toBool()) << e.tick;
  }
  EXPECT_EQ(num(run.at(330), "draws"), 0);
  EXPECT_TRUE(run.soundLog.empty());
}

TEST(ModeCycle, HeldSpaceStartsAGameWithoutPresentingThatTick) {
  GameRun run = runDemo("date 26/12/18\n10 down space\n12 end\n", {.frameTicks = "9,10,11"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  QJsonObject start = run.at(10);
  EXPECT_EQ(num(start, "mode"), 1);
  EXPECT_EQ(num(start, "frameCount"), 0);
  EXPECT_EQ(num(start, "curtainY"), 240);
  EXPECT_EQ(num(start, "liveCount"), 2);
  EXPECT_EQ(num(start, "phase"), 0);
  EXPECT_EQ(start.value("pauseCaption").toString().toStdString(), "おやすみ");
  EXPECT_TRUE(start.value("pauseVisible").toBool());
  EXPECT_TRUE(start.value("timer2Enabled").toBool());
  EXPECT_EQ(start.value("bubble").toArray(), (QJsonArray{"ポルタン", "がんばって～！"}));
  EXPECT_EQ(run.soundLog, (std::vector<std::string>{"10 music OPEN れっぽら.mid alias BGM",
                                                     "10 music SEEK BGM to start", "10 music play BGM"}));
  EXPECT_TRUE(run.hasFrame(9));
  EXPECT_FALSE(run.hasFrame(10));
  EXPECT_TRUE(run.hasFrame(11));
  EXPECT_EQ(num(run.at(11), "phase"), 2);  // the first play tick spawns the pair
}

// Space seen on the ranking screen returns to the title at once, and the
// next title tick finds it still down and starts a game.
TEST(ModeCycle, SpaceOnTheRankingScreenLeadsStraightIntoAGame) {
  GameRun run = runDemo("date 26/12/18\n120 down space\n122 end\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(num(run.at(119), "mode"), 3);
  EXPECT_EQ(num(run.at(120), "mode"), 0);
  EXPECT_EQ(num(run.at(120), "frameCount"), 0);
  EXPECT_EQ(num(run.at(121), "mode"), 1);
}

TEST(ModeCycle, PauseHoldsPlayWhileTheCompanionGoesOn) {
  GameRun run = runDemo("date 26/12/18\n5 menu pause\n10 down space\n13 up space\n60 menu pause\n"
                        "61 down left\n80 up left\n90 menu pause\n95 end\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(num(run.at(5), "paused"), 0);  // not on the title screen
  QJsonObject before = run.at(59), paused = run.at(85);
  EXPECT_EQ(num(paused, "paused"), 1);
  EXPECT_EQ(paused.value("pauseCaption").toString().toStdString(), "あそぶ");
  for (const char* field : {"pairX", "pairY", "fallWait", "moveRepeat", "phase"}) {
    EXPECT_EQ(num(paused, field), num(before, field)) << field;
  }
  EXPECT_EQ(paused.value("pieces"), before.value("pieces"));
  EXPECT_EQ(paused.value("bubble").toArray(), (QJsonArray{"ゆっくり休んでね", "ポルタン"}));
  EXPECT_EQ(num(paused, "face"), 0);
  EXPECT_EQ(num(paused, "faceTimer"), 40);
  EXPECT_EQ(num(run.at(90), "paused"), 0);
  EXPECT_EQ(run.at(90).value("pauseCaption").toString().toStdString(), "おやすみ");
}

// The game ends on tick 146; the pause item is still shown on tick 147, the
// first game-over tick, until that tick hides it. A click then changes
// nothing, and the next game starts unpaused.
TEST(ModeCycle, PauseClickedAfterTheGameEndedDoesNothing) {
  GameRun run = runDemo("date 26/12/18\n5 down space\n6 up space\n10 down down\n147 menu pause\n"
                        "330 down space\n331 up space\n345 end\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(num(run.at(146), "mode"), 2);
  EXPECT_TRUE(run.at(146).value("pauseVisible").toBool());
  for (long tick : {147L, 200L, 300L, 329L, 345L}) EXPECT_EQ(num(run.at(tick), "paused"), 0) << tick;
  EXPECT_EQ(num(run.at(300), "mode"), 3);
  QJsonObject next = run.at(345);
  EXPECT_EQ(num(next, "mode"), 1);
  EXPECT_GT(num(next, "pairY"), 0);
  EXPECT_EQ(next.value("pauseCaption").toString().toStdString(), "おやすみ");
  EXPECT_NE(next.value("bubble").toArray().at(0).toString().toStdString(), "ゆっくり休んでね");
}

// The game ends on tick 146 with a score that does not enter the top ten;
// the game-over screen runs from tick 147, and its 121st tick (267) gives
// way to the ranking.
TEST(ModeCycle, AGameOverWithoutANewEntryEndsOnItsHundredAndTwentyFirstTick) {
  GameRun run = runDemo("date 26/12/18\n5 down space\n6 up space\n10 down down\n270 end\n",
                        {.dumpTicks = "146,147,266,267"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(num(run.at(146), "mode"), 2);
  EXPECT_EQ(num(run.at(147), "frameCount"), 1);
  EXPECT_EQ(num(run.at(266), "mode"), 2);
  EXPECT_EQ(num(run.at(266), "frameCount"), 120);
  EXPECT_FALSE(run.at(266).value("form2Visible").toBool());
  EXPECT_EQ(num(run.at(267), "mode"), 3);
  EXPECT_EQ(num(run.at(267), "frameCount"), 0);
  // The finished game's pieces are freed before the next pair is parked,
  // which takes the first two slots.
  EXPECT_GT(num(run.at(266), "liveCount"), 2);
  EXPECT_EQ(num(run.at(267), "liveCount"), 2);
  EXPECT_EQ(run.at(267).value("nextIds").toArray().at(0).toInt(), 0);
  EXPECT_EQ(run.at(267).value("nextIds").toArray().at(1).toInt(), 1);
  QJsonArray list = run.at(267).value("liveList").toArray();
  EXPECT_EQ(list.at(0).toInt(), 0);
  EXPECT_EQ(list.at(1).toInt(), 1);
  EXPECT_EQ(list.at(2).toInt(), -1);
}

}  // namespace
