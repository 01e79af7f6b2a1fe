// The session's replays without a window: a game that enters the top ten
// keeps its replay under its rank, a replay is watched only on the title and
// ranking screens, and ending it puts the untouched live session at the title.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/test_folder.h"
#include "core/random.h"
#include "game/tick.h"
#include "harness/state_dump.h"
#include "platform/blank_canvas.h"
#include "platform/plain_host.h"
#include "records/top_ten.h"
#include "replays/session_replays.h"

namespace {

namespace fs = std::filesystem;

class SessionReplaysTest : public ::testing::Test {
 protected:
  fs::path folder;
  PlainHost host;
  LcgRandom random;
  BlankCanvas canvas;
  Game live{host, random, canvas};
  TestFolder scratch{"reppora-session"};
  std::unique_ptr<SessionReplays> replays;

  void SetUp() override {
    folder = fs::path(scratch.path()) / "replays";
    defaultRanking(live.s);
    for (int16_t& score : live.s.hiScore) score = 0;
    replays = std::make_unique<SessionReplays>(live, random, host, canvas, folder);
  }

  HeldKeys keys;  // the player's, as the window holds them
  void set(Key key, bool down) { keys.set(key, down); }

  // From the title to the ranking screen: sideways runs, drops and turns,
  // and the name typed when one is asked for. Checks on the way that no
  // replay can be watched in the middle of the game.
  void playGame() {
    set(Key::Space, true);
    for (long t = 1; live.s.mode != kRanking; ++t) {
      if (t > 1) {
        set(Key::Left, (t / 40) % 4 == 0);
        set(Key::Right, (t / 40) % 4 == 2);
        set(Key::Down, t % 60 < 8);
        set(Key::Space, t % 25 < 2);
      }
      if (t == 200) {
        ASSERT_EQ(live.s.mode, kPlay);
        EXPECT_FALSE(replays->canWatch());
        EXPECT_FALSE(replays->watch(Replay{}));
      }
      if (host.nameEntry) {
        confirmName(live, "くぬ");
        EXPECT_EQ(replays->storeEntry([] { return true; }), "");
      }
      replays->tick(keys, host.date);
      ASSERT_LT(t, 100000) << "the game does not end";
    }
  }
};

TEST_F(SessionReplaysTest, ANewEntrysReplayIsStoredAndWatchedBesideTheLiveSession) {
  playGame();
  std::optional<Replay> stored = replays->entry(live.s.newRank);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->name, "くぬ");
  EXPECT_EQ(stored->score, live.s.hiScore[live.s.newRank]);
  EXPECT_GT(stored->score, 0);
  EXPECT_FALSE(replays->entry(live.s.newRank + 1).has_value());

  const std::string liveBefore = dumpState(live.s, 0, random.draws(), {});
  ASSERT_TRUE(replays->canWatch());
  ASSERT_TRUE(replays->watch(*stored));
  EXPECT_NE(&replays->activeGame(), &live);
  long ticks = 0;
  while (!replays->watchedToEnd() && ticks < stored->endTick + 10000) {
    replays->tick(keys, host.date);
    ++ticks;
  }
  ASSERT_TRUE(replays->watchedToEnd());
  EXPECT_GT(ticks, stored->endTick);
  EXPECT_EQ(dumpState(live.s, 0, random.draws(), {}), liveBefore);

  EXPECT_FALSE(replays->endWatching());  // it played out as recorded
  EXPECT_FALSE(replays->watching());
  EXPECT_EQ(&replays->activeGame(), &live);
  EXPECT_EQ(live.s.mode, kTitle);
  EXPECT_EQ(live.s.frameCount, 0);
}

// A replay that ends otherwise than its record says is reported so at its end.
TEST_F(SessionReplaysTest, AReplayThatPlaysOutOtherwiseIsSaidToHaveDiverged) {
  playGame();
  std::optional<Replay> stored = replays->entry(live.s.newRank);
  ASSERT_TRUE(stored.has_value());
  Replay changed = *stored;
  changed.score += 1;
  ASSERT_TRUE(replays->watch(changed));
  for (long t = 0; !replays->watchedToEnd() && t < stored->endTick + 10000; ++t) replays->tick(keys, host.date);
  EXPECT_TRUE(replays->endWatching());
}

// A click waits for the next tick of the game it was made on: when another
// game comes on screen first, it goes to its own game then. おんがく clicked
// on the title and then a replay: the live session's switch is what comes
// back after it. Clicked during a replay that brings no switches, which
// plays with the window's: the click is the replay's, made when it ends.
TEST_F(SessionReplaysTest, AWaitingClickGoesToTheGameItWasMadeOn) {
  playGame();
  std::optional<Replay> stored = replays->entry(live.s.newRank);
  ASSERT_TRUE(stored.has_value() && stored->switches.has_value());
  for (int i = 0; i < 30 && live.s.mode != kTitle; ++i) replays->tick(keys, host.date);
  ASSERT_TRUE(host.bgm);
  replays->click(GameClick::Bgm);
  ASSERT_TRUE(replays->watch(*stored));
  EXPECT_TRUE(host.bgm);  // the replay's own switch, on
  for (int i = 0; i < 10; ++i) replays->tick(keys, host.date);
  replays->endWatching();
  EXPECT_FALSE(host.bgm);

  Replay unswitched = *stored;
  unswitched.switches.reset();
  ASSERT_TRUE(replays->watch(unswitched));
  for (int i = 0; i < 10; ++i) replays->tick(keys, host.date);
  replays->click(GameClick::Sound);
  ASSERT_TRUE(host.sound);
  replays->endWatching();
  EXPECT_FALSE(host.sound);
  replays->tick(keys, host.date);
  EXPECT_FALSE(host.sound);
}

}  // namespace
