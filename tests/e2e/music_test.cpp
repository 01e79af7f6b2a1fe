// Music commands and effects as a whole game sends them: the sound log of
// the harness, tick by tick.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/game_run.h"

namespace {

std::vector<std::string> linesWith(const std::vector<std::string>& log, const std::string& part) {
  std::vector<std::string> found;
  std::copy_if(log.begin(), log.end(), std::back_inserter(found),
               [&](const std::string& l) { return l.find(part) != std::string::npos; });
  return found;
}

// The golden game starts on tick 30 and ends on tick 6035.
TEST(Music, TheGoldenGameRestartsItEvery17SecondsOfPlayAndStopsItAtGameOver) {
  std::stringstream demo;
  demo << std::ifstream(std::string(SOURCE_DIR) + "/tests/e2e/golden/game.demo").rdbuf();
  GameRun run = runDemo(demo.str(), {.dumpTicks = "6100"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // 17000 ms at 16 ms a tick: every 1062.5 ticks.
  EXPECT_EQ(linesWith(run.soundLog, "music"),
            (std::vector<std::string>{
                "30 music OPEN れっぽら.mid alias BGM", "30 music SEEK BGM to start", "30 music play BGM",
                "1093 music SEEK BGM to start", "1093 music PLAY BGM", "2155 music SEEK BGM to start",
                "2155 music PLAY BGM", "3218 music SEEK BGM to start", "3218 music PLAY BGM",
                "4280 music SEEK BGM to start", "4280 music PLAY BGM", "5343 music SEEK BGM to start",
                "5343 music PLAY BGM", "6035 music stop BGM"}));
  EXPECT_EQ(linesWith(run.soundLog, "20.wav"), std::vector<std::string>{"6039 effect 20.wav"});
  EXPECT_TRUE(run.at(6100).value("timer2Enabled").toBool());  // on, but silent outside play
  for (const char* effect : {"effect kaiten.wav", "effect 落下.wav", "effect 消える.wav"}) {
    EXPECT_FALSE(linesWith(run.soundLog, effect).empty()) << effect;
  }
}

TEST(Music, SwitchedOffBeforeAGameItOnlyOpensAndTheTimerStaysOff) {
  GameRun run = runDemo("3 menu bgm\n10 down space\n14 up space\n40 menu bgm\n900 end\n", {.dumpTicks = "20,900"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(linesWith(run.soundLog, "music"),
            (std::vector<std::string>{"3 music stop BGM", "10 music OPEN れっぽら.mid alias BGM",
                                      "40 music play BGM"}));
  EXPECT_FALSE(run.at(20).value("bgmChecked").toBool());
  EXPECT_FALSE(run.at(20).value("timer2Enabled").toBool());
  EXPECT_TRUE(run.at(900).value("bgmChecked").toBool());
  EXPECT_EQ(run.at(900).value("mode").toInt(), 1);
}

TEST(Music, EffectsSwitchedOffAreNotSentButTheMusicIs) {
  GameRun run = runDemo("3 menu sound\n10 down space\n14 up space\n20 down space\n40 up space\n300 end\n",
                        {.dumpTicks = "300"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(linesWith(run.soundLog, "effect").empty());
  EXPECT_EQ(linesWith(run.soundLog, "music").size(), 3u);
  EXPECT_FALSE(run.at(300).value("soundChecked").toBool());
}

// The first game ends on tick 146 and its ranking screen begins on tick 267.
// Space held there returns to the title on tick 300, and tick 301 starts the
// next game with Timer2 still on from the first: its period starts afresh,
// so the first restart comes 1062.5 ticks later, not where the first game's
// period would have put it (tick 1068). The game is paused meanwhile, which
// keeps it in play without touching the music.
TEST(Music, AGameStartedWithTheTimerStillOnRestartsItsPeriod) {
  GameRun run = runDemo("date 26/12/18\n5 down space\n6 up space\n10 down down\n300 down space\n302 up space\n"
                        "310 menu pause\n1400 end\n",
                        {.dumpTicks = "301,1400"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.at(301).value("mode").toInt(), 1);
  ASSERT_EQ(run.at(1400).value("mode").toInt(), 1);
  EXPECT_EQ(linesWith(run.soundLog, "music"),
            (std::vector<std::string>{"5 music OPEN れっぽら.mid alias BGM", "5 music SEEK BGM to start",
                                      "5 music play BGM", "146 music stop BGM",
                                      "301 music OPEN れっぽら.mid alias BGM", "301 music SEEK BGM to start",
                                      "301 music play BGM", "1364 music SEEK BGM to start",
                                      "1364 music PLAY BGM"}));
}

// Every score of the table is -1, so the quick game below enters it and its
// name dialog holds the game-over screen open: the restart that falls due on
// tick 1068, 17 s after the game started on tick 5, sends nothing.
TEST(Music, TheRestartTimerDoesNothingOutsidePlay) {
  std::string file = shippedDataFile();
  for (int score = 300; score >= 120; score -= 20) {
    std::string line = " " + std::to_string(score) + " \r\n";
    file.replace(file.find(line), line.size(), " -1 \r\n");
  }
  GameRun run = runDemo("date 26/12/18\n5 down space\n6 up space\n10 down down\n1200 end\n",
                        {.dumpTicks = "1067,1200", .dataFile = file});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.at(1067).value("mode").toInt(), 2);
  ASSERT_TRUE(run.at(1067).value("form2Visible").toBool());
  EXPECT_TRUE(run.at(1200).value("timer2Enabled").toBool());
  EXPECT_EQ(linesWith(run.soundLog, "music"),
            (std::vector<std::string>{"5 music OPEN れっぽら.mid alias BGM", "5 music SEEK BGM to start",
                                      "5 music play BGM", "146 music stop BGM"}));
}

}  // namespace
