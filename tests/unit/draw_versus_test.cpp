#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/game.h"
#include "core/random.h"
#include "draw/versus_screen.h"
#include "draw/well_canvas.h"
#include "game/tick.h"
#include "records/top_ten.h"
#include "support/fake_host.h"
#include "support/recording_canvas.h"

namespace {

using Box = RecordingCanvas::Box;
using Text = RecordingCanvas::Text;
using Blit = RecordingCanvas::Blit;

constexpr int kLeft = 300, kTop = 20;

bool inCompanionCorner(int x, int y) { return x >= 168 && x < 268 && y >= 12 && y < 132; }

// Plays the same seeded game a while on the canvas given.
void play(Canvas& canvas, RecordingCanvas& record) {
  FakeHost host;
  LcgRandom rnd;
  Game g{host, rnd, canvas};
  defaultRanking(g.s);
  startGame(g);
  record.reset();
  for (int tick = 0; tick < 400; ++tick) runTick(g, TickInput{});
}

// A game drawn through a well canvas is its own drawing moved to the well's
// place on the versus frame; on a well that is not hers, less what falls in
// her corner (her face and bubble), and nothing else.
TEST(WellCanvas, AGamesDrawingMovesToItsWellAndLeavesHerCornerOnlyWhereSheIsNot) {
  RecordingCanvas alone;
  play(alone, alone);
  ASSERT_FALSE(alone.blits.empty());
  ASSERT_TRUE(std::any_of(alone.blits.begin(), alone.blits.end(), [](const Blit& b) { return inCompanionCorner(b.x, b.y); }));

  for (CompanionShown shown : {CompanionShown::Yes, CompanionShown::No}) {
    SCOPED_TRACE(shown == CompanionShown::Yes ? "hers" : "not hers");
    RecordingCanvas frame;
    WellCanvas well(frame, kLeft, kTop, shown);
    play(well, frame);
    std::vector<Blit> blits;
    for (const Blit& b : alone.blits) {
      if (shown == CompanionShown::No && inCompanionCorner(b.x, b.y)) continue;
      blits.push_back(b);
    }
    ASSERT_EQ(frame.blits.size(), blits.size());
    for (size_t i = 0; i < blits.size(); ++i) {
      EXPECT_EQ(frame.blits[i].x, blits[i].x + kLeft);
      EXPECT_EQ(frame.blits[i].y, blits[i].y + kTop);
      EXPECT_EQ(frame.blits[i].source, blits[i].source);
    }
    std::vector<Text> texts;
    for (const Text& t : alone.texts) {
      if (shown == CompanionShown::No && inCompanionCorner(t.x, t.y)) continue;
      texts.push_back(t);
    }
    ASSERT_EQ(frame.texts.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(frame.texts[i].text, texts[i].text);
      EXPECT_EQ(frame.texts[i].y, texts[i].y + kTop);
    }
    EXPECT_EQ(frame.clears, 0);
  }
}

// A game's clear whitens its own well's part of the frame, not the other's.
TEST(WellCanvas, AClearWhitensOnlyItsOwnPart) {
  RecordingCanvas frame;
  WellCanvas well(frame, kLeft, kTop, CompanionShown::Yes);
  well.clear();
  EXPECT_EQ(frame.clears, 0);
  ASSERT_EQ(frame.boxes.size(), 1u);
  const Box b = frame.boxes[0];
  EXPECT_EQ((std::array{b.x, b.y, b.w, b.h}), (std::array{300, 20, 300, 240}));
  EXPECT_EQ(b.colour, 0xFFFFFFu);
}

struct VersusFrameTest : testing::Test {
  FakeHost host;
  LcgRandom rnd;
  RecordingCanvas frame;
  WellCanvas leftWell{frame, wellFrameLeft(0), kWellFrameTop, CompanionShown::No};
  WellCanvas rightWell{frame, wellFrameLeft(1), kWellFrameTop, CompanionShown::Yes};
  Game left{host, rnd, leftWell};
  Game right{host, rnd, rightWell};

  VersusView view() {
    VersusView v;
    v.sides[0].name = "ふつう";
    return v;
  }
  void draw(const VersusView& v) {
    frame.reset();
    drawVersusFrame(frame, {&left, &right}, v);
  }
  // The pending marks in the band above a well.
  int marksAbove(int side) const {
    int marks = 0;
    for (const Box& b : frame.boxes) {
      const int wellX = wellFrameLeft(side) + 24;
      marks += b.y < kWellFrameTop - 2 && b.x >= wellX && b.x < wellX + 120 && b.colour == 0x708696;
    }
    return marks;
  }
  std::vector<const Text*> textsSaying(std::string_view what) const {
    std::vector<const Text*> found;
    for (const Text& t : frame.texts)
      if (t.text == what) found.push_back(&t);
    return found;
  }
};

// The count waiting for a well is shown above that well: a mark a piece up to
// eight, and the number.
TEST_F(VersusFrameTest, PendingNuisanceIsShownAboveTheWellThatReceivesIt) {
  const struct {
    int left, right;
    int marksLeft, marksRight;
  } cases[] = {{0, 3, 0, 3}, {12, 0, 8, 0}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    VersusView v = view();
    v.sides[0].pending = c.left;
    v.sides[1].pending = c.right;
    draw(v);
    EXPECT_EQ(marksAbove(0), c.marksLeft) << c.left << " / " << c.right;
    EXPECT_EQ(marksAbove(1), c.marksRight) << c.left << " / " << c.right;
    for (int side = 0; side < 2; ++side) {
      const int pending = v.sides[side].pending;
      const auto said = textsSaying(" " + std::to_string(pending));
      const bool shown = std::any_of(said.begin(), said.end(), [&](const Text* t) {
        return t->y < kWellFrameTop && t->x >= wellFrameLeft(side) && t->x < wellFrameLeft(side) + 168;
      });
      EXPECT_EQ(shown, pending > 0) << "side " << side << " pending " << pending;
    }
  }
}

// During the countdown both wells are drawn afresh with the count over them;
// once the play runs there is no count.
TEST_F(VersusFrameTest, TheCountdownIsOverBothWellsOnlyWhileItRuns) {
  VersusView v = view();
  v.countdown = 2;
  draw(v);
  const auto counts = textsSaying("2");
  ASSERT_EQ(counts.size(), 4u);  // each well's count and its shadow
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(std::count_if(counts.begin(), counts.end(),
                            [&](const Text* t) { return t->x >= wellFrameLeft(side) + 24 && t->x < wellFrameLeft(side) + 144; }),
              2);
    EXPECT_TRUE(std::any_of(frame.boxes.begin(), frame.boxes.end(), [&](const Box& b) {
      return b.x == wellFrameLeft(side) + 24 && b.y == kWellFrameTop && b.w == 120 && b.h == 240;
    })) << "the well of side " << side << " drawn afresh";
  }
  v.countdown = 0;
  draw(v);
  for (const Text& t : frame.texts) {
    for (int side = 0; side < 2; ++side) {
      EXPECT_FALSE(t.y >= kWellFrameTop && t.x >= wellFrameLeft(side) + 24 && t.x < wellFrameLeft(side) + 144)
          << "'" << t.text << "' over well " << side << " in play";
    }
  }
  EXPECT_TRUE(frame.boxes.end() == std::find_if(frame.boxes.begin(), frame.boxes.end(), [](const Box& b) { return b.h == 240; }));
}

// The result names the winner over the winner's well and the loser over the
// other, with the sitting's tally.
TEST_F(VersusFrameTest, TheResultShowsTheWinnerOverItsWellAndTheTally) {
  const struct {
    VersusOutcome outcome;
    int leftWins, rightWins, draws;
    const char* overLeft;
    const char* overRight;
    const char* tally;
  } cases[] = {
      {VersusOutcome::LeftWins, 2, 1, 0, "かち！", "まけ", " 2 - 1"},
      {VersusOutcome::RightWins, 0, 1, 0, "まけ", "かち！", " 0 - 1"},
      {VersusOutcome::Draw, 1, 1, 1, "ひきわけ", "ひきわけ", " 1 - 1"},
  };
  for (const auto& c : cases) {
    VersusView v = view();
    v.outcome = c.outcome;
    v.sides[0].wins = c.leftWins;
    v.sides[1].wins = c.rightWins;
    v.draws = c.draws;
    draw(v);
    auto over = [&](const char* word, int side) {
      const auto said = textsSaying(word);
      return std::any_of(said.begin(), said.end(), [&](const Text* t) {
        return t->x >= wellFrameLeft(side) + 24 && t->x < wellFrameLeft(side) + 144;
      });
    };
    EXPECT_TRUE(over(c.overLeft, 0)) << c.overLeft;
    EXPECT_TRUE(over(c.overRight, 1)) << c.overRight;
    EXPECT_FALSE(over(c.overRight, 0) && std::string(c.overLeft) != c.overRight) << "both wells say " << c.overRight;
    EXPECT_FALSE(textsSaying(c.tally).empty()) << c.tally;
  }
  VersusView playing = view();
  draw(playing);
  EXPECT_TRUE(textsSaying("かち！").empty());
  EXPECT_TRUE(textsSaying("まけ").empty());
}

// In the window the result also shows the kind's record over the left
// player's well and what the keys do now over both; a pause says so over
// both wells. Neither shows unless asked for.
TEST_F(VersusFrameTest, TheWindowsResultShowsTheRecordAndThePauseItsWord) {
  auto overWell = [&](std::string_view word, int side) {
    const auto said = textsSaying(word);
    return std::count_if(said.begin(), said.end(), [&](const Text* t) {
      return t->y >= kWellFrameTop && t->x >= wellFrameLeft(side) + 24 && t->x < wellFrameLeft(side) + 144;
    });
  };
  VersusView v = view();
  v.outcome = VersusOutcome::RightWins;
  draw(v);
  EXPECT_TRUE(textsSaying("これまで").empty());
  EXPECT_EQ(overWell("まわす：もういっかい", 0) + overWell("まわす：もういっかい", 1), 0);
  v.record = VersusCount{3, 12, 1};
  draw(v);
  EXPECT_EQ(overWell("これまで", 0), 1);
  EXPECT_EQ(overWell("3かち 12まけ 1わけ", 0), 1);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(overWell("まわす：もういっかい", side), 1) << side;
    EXPECT_EQ(overWell("おやすみ：タイトルへ", side), 1) << side;
  }

  VersusView play = view();
  draw(play);
  EXPECT_TRUE(textsSaying("おやすみ").empty());
  play.paused = true;
  draw(play);
  for (int side = 0; side < 2; ++side) EXPECT_GE(overWell("おやすみ", side), 1) << side;
}

// A canvas in another language: every game text shown as "EN:" and its
// Japanese, but the count of matches, whose numbers come in another order.
class TranslatingCanvas : public RecordingCanvas {
 public:
  std::string_view text(GameText t) override {
    auto [at, added] = shown_.try_emplace(t.japanese);
    if (!added) return at->second;
    const std::string_view japanese = t.japanese;
    at->second = japanese == "%1かち %2まけ %3わけ" ? "EN:L%2 W%1 D%3" : "EN:" + std::string(japanese);
    return at->second;
  }

 private:
  std::map<const char*, std::string> shown_;
};

// In another language every word that the versus frame prints is the
// canvas's text for it, and the count of matches is its pattern filled in.
TEST(VersusFrame, EveryWordIsShownInTheCanvassLanguage) {
  FakeHost host;
  LcgRandom rnd;
  TranslatingCanvas frame;
  WellCanvas leftWell{frame, wellFrameLeft(0), kWellFrameTop, CompanionShown::No};
  WellCanvas rightWell{frame, wellFrameLeft(1), kWellFrameTop, CompanionShown::Yes};
  Game left{host, rnd, leftWell};
  Game right{host, rnd, rightWell};
  VersusView v;
  v.sides[0].name = "EN:Normal";
  v.sides[0].wins = 2;
  v.draws = 1;
  v.record = VersusCount{3, 12, 1};
  v.paused = true;
  for (VersusOutcome outcome : {VersusOutcome::Playing, VersusOutcome::LeftWins, VersusOutcome::Draw}) {
    v.outcome = outcome;
    frame.reset();
    drawVersusFrame(frame, {&left, &right}, v);
    ASSERT_FALSE(frame.texts.empty());
    for (const Text& t : frame.texts) {
      const bool plain = std::all_of(t.text.begin(), t.text.end(), [](char ch) { return (ch & 0x80) == 0; });
      EXPECT_TRUE(plain || t.text.starts_with("EN:")) << t.text;
    }
  }
  const auto counts = [](const Text& t) { return t.text == "EN:L12 W3 D1"; };
  EXPECT_EQ(std::count_if(frame.texts.begin(), frame.texts.end(), counts), 1);
}

TEST(VersusFrame, TheCountdownCountsThreeTwoOne) {
  const struct {
    int ticksLeft, shown;
  } cases[] = {{189, 3}, {127, 3}, {126, 2}, {64, 2}, {63, 1}, {1, 1}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(countdownShown(c.ticksLeft, 63), c.shown) << c.ticksLeft;
}

}  // namespace
