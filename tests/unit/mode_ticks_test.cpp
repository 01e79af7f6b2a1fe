// The title and game-over ticks on the plain state: what a title tick does to
// the music timer, the tick on which the name dialog opens, the companion
// kept quiet from the first game-over tick, and a name dialog left open for
// longer than the 16-bit counters can count.

#include <gtest/gtest.h>

#include <string_view>

#include "core/game.h"
#include "core/random.h"
#include "field/live_list.h"
#include "field/tables.h"
#include "game/tick.h"
#include "records/top_ten.h"
#include "rules/pair.h"
#include "support/fake_host.h"
#include "support/recording_canvas.h"

namespace {

// Counts the requests for a name, also those made while the dialog is open.
class NameCountingHost : public FakeHost {
 public:
  int nameRequests = 0;
  void showNameEntry(std::string_view message) override {
    ++nameRequests;
    FakeHost::showNameEntry(message);
  }
};

class ModeTicks : public ::testing::Test {
 protected:
  NameCountingHost host;
  LcgRandom rnd;
  RecordingCanvas canvas;
  Game g{host, rnd, canvas};
  GameState& s = g.s;

  void SetUp() override {
    resetField(s.field);
    initSpeeds(s.field);
    defaultRanking(s);
  }

  // The state right after the play tick that ended a game with this score.
  void gameEnded(int16_t score) {
    firstPair(g);
    s.score = score;
    s.mode = kGameOver;
  }

  void tick() {
    canvas.reset();
    runTick(g, input);
  }

  TickInput input;
};

TEST_F(ModeTicks, ATitleTickSwitchesTimer2OffUnlessItStartsAGame) {
  for (bool space : {false, true}) {
    SCOPED_TRACE(space ? "space held" : "no key");
    s.mode = kTitle;
    s.frameCount = 0;
    host.timer2 = !space;
    input.keys.set(Key::Space, space);
    tick();
    EXPECT_EQ(s.mode, space ? kPlay : kTitle);
    EXPECT_EQ(host.timer2, space);
  }
}

// The tenth entry scores 120: a score above it asks for a name on the 120th
// game-over tick; one that only equals it never does, and the ranking
// follows on the tick after the 120th.
TEST_F(ModeTicks, TheNameDialogOpensOnTheHundredAndTwentiethGameOverTick) {
  struct Case {
    int16_t score;
    int opensOn;  // 0: never
  } cases[] = {{121, 120}, {300, 120}, {120, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    host.nameEntry = false;
    host.nameRequests = 0;
    gameEnded(c.score);
    int openedOn = 0;
    for (int t = 1; t <= 120 && openedOn == 0; ++t) {
      tick();
      if (host.nameEntry) openedOn = t;
    }
    EXPECT_EQ(openedOn, c.opensOn);
    EXPECT_EQ(host.nameRequests, c.opensOn == 0 ? 0 : 1);
    EXPECT_EQ(s.mode, kGameOver);
    tick();
    EXPECT_EQ(s.mode, c.opensOn == 0 ? kRanking : kGameOver);
  }
}

// A long quiet game leaves faceTimer far above the 40 ticks after which the
// companion may make random remarks; none is drawn on any game-over tick.
TEST_F(ModeTicks, TheCompanionDrawsNoRemarkFromTheFirstGameOverTick) {
  for (int16_t faceTimer : {41, 1000, 32767}) {
    SCOPED_TRACE(faceTimer);
    gameEnded(50);
    s.faceTimer = faceTimer;
    const long drawsBefore = rnd.draws();
    for (int t = 1; t <= 120; ++t) {
      tick();
      ASSERT_EQ(rnd.draws(), drawsBefore) << "game-over tick " << t;
    }
    EXPECT_EQ(s.mode, kGameOver);
  }
}

// 70,000 ticks are more than the 65,536 after which a wrapping 16-bit
// counter would reach 120 again.
TEST_F(ModeTicks, ANameDialogLeftOpenStopsTheCountersAndAsksOnlyOnce) {
  gameEnded(301);
  int16_t lastCount = s.frameCount, lastCurtain = s.curtainY;
  for (int t = 1; t <= 70000; ++t) {
    tick();
    ASSERT_GE(s.frameCount, lastCount) << "frameCount went back on tick " << t;
    ASSERT_LE(s.curtainY, lastCurtain) << "curtainY went back on tick " << t;
    ASSERT_EQ(s.mode, kGameOver) << t;
    lastCount = s.frameCount;
    lastCurtain = s.curtainY;
  }
  EXPECT_EQ(host.nameRequests, 1);
  EXPECT_EQ(s.frameCount, 32767);

  confirmName(g, "くぬ");
  tick();
  EXPECT_EQ(s.mode, kRanking);
  EXPECT_EQ(s.frameCount, 0);
  EXPECT_EQ(s.hiScore[0], 301);
  EXPECT_EQ(s.hiName[0], "くぬ");
  EXPECT_EQ(host.nameRequests, 1);
}

}  // namespace
