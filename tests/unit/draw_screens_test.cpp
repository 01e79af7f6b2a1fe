/*
 * Sets fields of the game state, calls one screen's draw function and compares what the recording
 * canvas holds with exact positions, sizes, colours and order. Order matters as much as place,
 * since a later drawing covers an earlier one. The recordings pile up in the canvas, so a test
 * that draws in a loop resets it before each case. The last test goes through runTick instead and
 * counts the frames that reach the host.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/random.h"
#include "draw/screens.h"
#include "game/tick.h"
#include "support/fake_host.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"

namespace {

using Text = RecordingCanvas::Text;
using Blit = RecordingCanvas::Blit;

// Shadowed words are drawn twice: first in this colour, 2 right and 2 down, then in kSalmon at
// their own place, so that the shadow lies beneath.
constexpr Colour kShadow = 0x404080;
constexpr Colour kSalmon = 0x8080F0;

struct ScreensTest : testing::Test {
  FakeHost host;
  ScriptedRandom rnd;
  RecordingCanvas canvas;
  // Built from the three members above, so it must stay declared after them: members are
  // initialised in order of declaration.
  Game g{host, rnd, canvas};
};

void expectText(const Text& t, int x, int y, const std::string& text, double size, Colour colour) {
  EXPECT_EQ(t.text, text);
  EXPECT_EQ(t.x, x) << text;
  EXPECT_EQ(t.y, y) << text;
  EXPECT_EQ(t.size, size) << text;
  EXPECT_EQ(t.colour, colour) << text;
  EXPECT_EQ(t.font, kFontPop) << text;
}

// The copy must start at the source's top left corner and be opaque.
void expectCopy(const Blit& b, int x, int y, int w, int h, PictureId source) {
  EXPECT_EQ(b.x, x);
  EXPECT_EQ(b.y, y);
  EXPECT_EQ(b.w, w);
  EXPECT_EQ(b.h, h);
  EXPECT_EQ(b.source, source);
  EXPECT_EQ(b.srcX, 0);
  EXPECT_EQ(b.srcY, 0);
  EXPECT_EQ(b.op, RasterOp::SrcCopy);
}

}  // namespace

TEST_F(ScreensTest, TitleCopiesThePictureAndBlinksThePromptEveryTenTicks) {
  struct Case {
    int16_t frameCount;
    bool prompt;
  };
  // Both sides of each change: the prompt shows while frameCount / 10 is even, so 9 gives 0 and
  // shows, 10 gives 1 and hides, 99 gives 9 and hides, 100 gives 10 and shows.
  const Case cases[] = {{0, true},   {9, true},   {10, false}, {19, false}, {20, true},
                        {29, true},  {30, false}, {99, false}, {100, true}};
  for (const Case& c : cases) {
    canvas.reset();
    g.s.frameCount = c.frameCount;
    drawTitleScreen(g);
    ASSERT_EQ(canvas.blits.size(), 1u);
    expectCopy(canvas.blits[0], 50, 20, 200, 145, PictureId::Title);
    if (!c.prompt) {
      EXPECT_TRUE(canvas.texts.empty()) << c.frameCount;
      continue;
    }
    ASSERT_EQ(canvas.texts.size(), 2u) << c.frameCount;
    expectText(canvas.texts[0], 26, 182, "スペースキーを押してね", 16, kShadow);
    expectText(canvas.texts[1], 24, 180, "スペースキーを押してね", 16, kSalmon);
  }
  EXPECT_EQ(canvas.clears, 0);
}

TEST_F(ScreensTest, GameOverDrawsTheCurtainAtCurtainYAndTheShadowedWords) {
  // Neither value is zero, so a curtain that ignored curtainY or a draw that cleared the counter
  // would be noticed.
  g.s.curtainY = 42;
  g.s.frameCount = 7;
  drawGameOverScreen(g);
  ASSERT_EQ(canvas.boxes.size(), 1u);
  const auto& box = canvas.boxes[0];
  EXPECT_EQ(box.x, 24);
  EXPECT_EQ(box.y, 42);
  EXPECT_EQ(box.w, 120);
  EXPECT_EQ(box.h, 240);
  EXPECT_EQ(box.colour, 0xFFFFE0u);
  ASSERT_EQ(canvas.texts.size(), 2u);
  expectText(canvas.texts[0], 26, 110, "GAME OVER", 16, 0xFF0000);
  expectText(canvas.texts[1], 24, 108, "GAME OVER", 16, 0xFF8080);
  // Drawing only: the tick driver moves the curtain and counts the ticks.
  EXPECT_EQ(g.s.curtainY, 42);
  EXPECT_EQ(g.s.frameCount, 7);
  EXPECT_EQ(canvas.clears, 0);
}

// Each face lies 36 right of and 32 below the one before. At 100 by 73, neighbours share 64 by 41
// pixels, so the order of the copies decides which face is seen there.
TEST_F(ScreensTest, RankingCopiesFourFacesEachOverTheEarlierOnes) {
  drawRankingScreen(g);
  ASSERT_EQ(canvas.blits.size(), 4u);
  expectCopy(canvas.blits[0], 36, 32, 100, 73, facePicture(0));
  expectCopy(canvas.blits[1], 72, 64, 100, 73, facePicture(1));
  expectCopy(canvas.blits[2], 108, 96, 100, 73, facePicture(4));
  expectCopy(canvas.blits[3], 144, 128, 100, 73, facePicture(3));
}

TEST_F(ScreensTest, RankingPrintsHeadingThenEachRowShadowFirst) {
  for (int i = 0; i < kRanks; ++i) {
    g.s.hiName[i] = "だよん";
    g.s.hiScore[i] = static_cast<int16_t>(1000 - 100 * i);
  }
  drawRankingScreen(g);
  // Two heading texts and four for each row: 42 for ten ranks.
  ASSERT_EQ(canvas.texts.size(), 2u + 4u * kRanks);
  expectText(canvas.texts[0], 62, 14, "ポルタンとの思い出", 14, kShadow);
  expectText(canvas.texts[1], 60, 12, "ポルタンとの思い出", 14, kSalmon);
  const char* ranks[kRanks] = {" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 ", " 9 ", "10 "};
  for (int i = 0; i < kRanks; ++i) {
    SCOPED_TRACE(i);
    int y = 36 + 18 * i;
    std::string row = "だよん " + std::to_string(1000 - 100 * i);
    // Row i starts at text 2 + 4 * i: rank and row in shadow, then both in front. Row 9 has texts
    // 38 to 41 at y 198, its shadows at 200.
    const Text* t = &canvas.texts[2 + 4 * i];
    expectText(t[0], 14, y + 2, ranks[i], 14, kShadow);
    expectText(t[1], 50, y + 2, row, 14, kShadow);
    expectText(t[2], 12, y, ranks[i], 14, kSalmon);
    expectText(t[3], 48, y, row, 14, kSalmon);
  }
}

TEST_F(ScreensTest, RankingCutsNamesAtTenCharactersAndShowsOnlyTheScoreForNoName) {
  struct Case {
    std::string name;
    int16_t score;
    std::string shown;
  };
  // The cut counts characters, not bytes: thirteen kana keep ten, and five letters with five kana
  // keep all ten but lose the X. A score that is not negative has a blank before it even without a
  // name, where -5 has its sign.
  const Case cases[] = {
      {"", 300, " 300"},
      {"", -5, "-5"},
      {"あいうえおかきくけこさしす", 50, "あいうえおかきくけこ 50"},
      {"ABCDEあいうえおX", 7, "ABCDEあいうえお 7"},
      {"ポルタン～！だよねぇ", 0, "ポルタン～！だよねぇ 0"},
      {"abcdefghijk", 12, "abcdefghij 12"},
  };
  for (const Case& c : cases) {
    canvas.reset();
    // The last row is used, so its shadow is text 39 and its front text 41.
    g.s.hiName[9] = c.name;
    g.s.hiScore[9] = c.score;
    drawRankingScreen(g);
    ASSERT_EQ(canvas.texts.size(), 42u);
    expectText(canvas.texts[39], 50, 36 + 18 * 9 + 2, c.shown, 14, kShadow);
    expectText(canvas.texts[41], 48, 36 + 18 * 9, c.shown, 14, kSalmon);
  }
}

// One frame is shown per tick in every mode, paused play included; only the
// title tick that starts a game shows none.
TEST(PresentFrame, EveryTickShowsOneFrameButTheOneThatStartsAGame) {
  FakeHost host;
  LcgRandom rnd;
  RecordingCanvas canvas;
  Game g{host, rnd, canvas};
  struct Step {
    const char* what;
    int frames;
  };
  TickInput input;
  // The host's count runs on through the test, so each step compares it with the count just before
  // its tick. The input is captured by reference, so key changes made between steps reach the next
  // tick.
  auto tick = [&](const Step& step) {
    int before = host.frames;
    runTick(g, input);
    EXPECT_EQ(host.frames - before, step.frames) << step.what;
  };
  tick({"title", 1});
  input.keys.set(Key::Space, true);
  tick({"title starting a game", 0});
  input.keys.set(Key::Space, false);
  // The later steps need a started game; from here on the test sets the pause and the modes by
  // hand.
  ASSERT_EQ(g.s.mode, kPlay);
  tick({"play", 1});
  g.s.paused = 1;
  tick({"paused play", 1});
  g.s.paused = 0;
  g.s.mode = kGameOver;
  tick({"game over", 1});
  g.s.mode = kRanking;
  tick({"ranking", 1});
}
