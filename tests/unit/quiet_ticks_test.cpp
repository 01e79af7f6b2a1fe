// The ticks a window may sleep through on the title and ranking screens:
// each one predicted quiet draws, presents and sounds what the tick before
// it did, and the prediction is as long as it can be, so that the window
// wakes only for the tick that shows something new.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/game.h"
#include "core/random.h"
#include "field/live_list.h"
#include "field/tables.h"
#include "game/quiet_ticks.h"
#include "game/tick.h"
#include "records/top_ten.h"
#include "support/fake_host.h"
#include "support/recording_canvas.h"

namespace {

class QuietTicks : public ::testing::Test {
 protected:
  FakeHost host;
  LcgRandom rnd;
  RecordingCanvas canvas;
  Game g{host, rnd, canvas};
  TickInput input;

  void SetUp() override {
    resetField(g.s.field);
    initSpeeds(g.s.field);
    defaultRanking(g.s);
  }

  // One tick, and everything of it the player could see or hear: what it
  // drew, whether it presented, the menu's pause item, Timer2, the sounds.
  std::string tick() {
    canvas.reset();
    const int frames = host.frames;
    const size_t music = host.music.size();
    const size_t effects = host.effects.size();
    runTick(g, input);
    std::ostringstream shown;
    shown << canvas.clears << " clears;";
    for (const auto& b : canvas.blits)
      shown << "blit " << b.x << ',' << b.y << ',' << b.w << ',' << b.h << ',' << static_cast<int>(b.source) << ','
            << b.srcX << ',' << b.srcY << ',' << static_cast<int>(b.op) << ';';
    for (const auto& t : canvas.texts)
      shown << "text " << t.x << ',' << t.y << ',' << t.text << ',' << t.size << ',' << t.colour << ',' << t.font << ';';
    for (const auto& b : canvas.boxes) shown << "box " << b.x << ',' << b.y << ',' << b.w << ',' << b.h << ',' << b.colour << ';';
    shown << "presented " << host.frames - frames << "; pause " << host.pauseCaption << host.pauseVisible << "; timer2 "
          << host.timer2;
    for (size_t i = music; i < host.music.size(); ++i) shown << "; music " << host.music[i];
    for (size_t i = effects; i < host.effects.size(); ++i) shown << "; effect " << host.effects[i];
    return shown.str();
  }
};

// Three whole cycles of the title and the ranking from the first title tick,
// nobody pressing anything.
TEST_F(QuietTicks, EachTickPredictedQuietShowsWhatTheTickBeforeItShowedAndTheNextShowsSomethingNew) {
  std::string last = tick();
  int woken = 1;
  for (int t = 0; t < 3 * (kTitleTicks + kRankingTicks + 2); ++woken) {
    const int quiet = quietTicksAhead(g.s, input.keys);
    for (int i = 0; i < quiet; ++i, ++t) {
      ASSERT_EQ(tick(), last) << "quiet tick " << i + 1 << " of " << quiet << " after tick " << t;
    }
    const std::string next = tick();
    ++t;
    if (quiet > 0) {
      EXPECT_NE(next, last) << "the tick after " << quiet << " quiet ones, tick " << t;
    }
    last = next;
  }
  // Woken for the prompt's eleven blinks and the ranking's first tick.
  EXPECT_EQ(woken, 3 * 12 + 1);
}

TEST_F(QuietTicks, NoneWhileTheTurnKeyIsHeldOrOffTheTitleAndRanking) {
  struct Case {
    Mode mode;
    int16_t frameCount;
    bool space;
  };
  for (Case c : {Case{kTitle, 5, true}, Case{kRanking, 5, true}, Case{kPlay, 5, false}, Case{kGameOver, 5, false},
                 Case{kTitle, 0, false}, Case{kRanking, 0, false}}) {
    g.s.mode = c.mode;
    g.s.frameCount = c.frameCount;
    input.keys.set(Key::Space, c.space);
    EXPECT_EQ(quietTicksAhead(g.s, input.keys), 0) << "mode " << c.mode << " count " << c.frameCount;
  }
  // The other keys do nothing on these screens.
  input.keys = {};
  input.keys.set(Key::Left, true);
  g.s.mode = kRanking;
  g.s.frameCount = 1;
  EXPECT_EQ(quietTicksAhead(g.s, input.keys), kRankingTicks);
}

}  // namespace
