// The session's replays without a window: a game that enters the top ten
// keeps its replay under its rank, a replay is watched only on the title and
// ranking screens, and ending it puts the untouched live session at the title.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/random.h"
#include "harness/state_dump.h"
#include "platform/blank_canvas.h"
#include "platform/key_state.h"
#include "platform/plain_host.h"
#include "records/top_ten.h"
#include "replays/session_replays.h"
#include "shell/tick.h"

namespace {

namespace fs = std::filesystem;

class SessionReplaysTest : public ::testing::Test {
 protected:
  fs::path folder;
  PlainHost host;
  LcgRandom random;
  BlankCanvas canvas;
  Game live{host, random, canvas};
  KeyState keys;
  std::unique_ptr<SessionReplays> replays;

  void SetUp() override {
    char pattern[] = "/tmp/reppora-session-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = fs::path(pattern) / "replays";
    defaultRanking(live.s);
    for (int16_t& score : live.s.hiScore) score = 0;
    replays = std::make_unique<SessionReplays>(live, random, keys, host, canvas, folder, kTickDriver);
  }
  void TearDown() override { fs::remove_all(folder.parent_path()); }

  void set(Key key, bool down) {
    if (down) {
      keys.press(key);
      host.held.insert(key);
    } else {
      keys.release(key);
      host.held.erase(key);
    }
  }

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
      replays->tick(host.date);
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
    replays->tick(host.date);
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
  for (long t = 0; !replays->watchedToEnd() && t < stored->endTick + 10000; ++t) replays->tick(host.date);
  EXPECT_TRUE(replays->endWatching());
}

}  // namespace
