// A match saved as a replay by the game executable and played back by it
// gives the same match: the same state on every tick, the same sounds and the
// same pictures, byte for byte.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/game_run.h"
#include "support/test_folder.h"

namespace {

std::string readBytes(const std::string& path) {
  std::stringstream s;
  s << std::ifstream(path, std::ios::binary).rdbuf();
  return s.str();
}

// The countdown's first frame, its last, the first of play, a frame every
// 400 ticks and the result.
std::string frameTicks(long last) {
  std::string ticks = "1,189,190,191";
  for (long t = 400; t < last; t += 400) ticks += "," + std::to_string(t);
  return ticks + "," + std::to_string(last);
}

TEST(MatchReplay, ASavedMatchPlaysBackTickForTick) {
  TestFolder folder("reppora-match-replay");
  const std::string replay = folder / "match.txt";
  const std::string frames = frameTicks(4000);
  GameRun played = runDemo("date 27/01/01\n4000 end\n",
                           {.frameTicks = frames,
                            .extraArgs = {"--mode", "computer-vs-computer:hard:easy", "--seed", "11", "--save-replay",
                                          replay}});
  ASSERT_EQ(played.exitCode, 0) << played.err;
  ASSERT_TRUE(readBytes(replay).starts_with("reppora match 1\nmode computer-vs-computer hard easy\nseed 11\n"));
  const long last = played.dumps.back().value("tick").toInteger();
  ASSERT_EQ(played.at(last).value("result").toString(), "left") << "the match is played to its end";

  // The demo given says nothing: the replay alone tells the date and the end.
  GameRun watched = runDemo("", {.frameTicks = frames, .extraArgs = {"--replay", replay}});
  ASSERT_EQ(watched.exitCode, 0) << watched.err;
  ASSERT_EQ(watched.dumps.size(), played.dumps.size());
  for (size_t i = 0; i < played.dumps.size(); ++i) {
    ASSERT_EQ(watched.dumps[i], played.dumps[i]) << dumpDifference(watched.dumps[i], played.dumps[i]);
  }
  EXPECT_EQ(watched.soundLog, played.soundLog);
  EXPECT_FALSE(played.soundLog.empty());
  std::stringstream ticks(frames);
  for (std::string tick; std::getline(ticks, tick, ',');) {
    const long t = std::stol(tick);
    if (t > last) continue;
    const std::string want = readBytes(played.framePath(t));
    ASSERT_FALSE(want.empty()) << tick;
    EXPECT_EQ(readBytes(watched.framePath(t)), want) << "frame " << tick;
  }
}

TEST(MatchReplay, ADamagedReplayOrAReplayNotSavedIsAnError) {
  TestFolder folder("reppora-match-replay");
  const std::string damaged = folder / "damaged.txt";
  std::ofstream(damaged) << "reppora match 1\nmode computer-vs-computer hard easy\nseed 11\ndate 27/01/01\n"
                            "200 middle down left\n300 end\n";
  GameRun watched = runDemo("", {.extraArgs = {"--replay", damaged}});
  EXPECT_EQ(watched.exitCode, 2);
  EXPECT_NE(watched.err.find(damaged + ": line 5: expected left, right or end"), std::string::npos) << watched.err;

  GameRun unsaved = runDemo("date 27/01/01\n300 end\n",
                            {.extraArgs = {"--mode", "computer-vs-computer:hard:easy", "--save-replay",
                                           folder / "no-such-folder/match.txt"}});
  EXPECT_EQ(unsaved.exitCode, 2);
  EXPECT_NE(unsaved.err.find("the match replay was not saved"), std::string::npos) << unsaved.err;
}

}  // namespace
