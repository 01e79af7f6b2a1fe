/*
 * Runs drawHud on a Game wired to a recording canvas and compares the logged boxes and texts, in
 * drawing order, with exact positions, sizes, colours and fonts. HudTest gives each test its own
 * Game and canvas; a test sets score and cleared in g.s, draws, then reads the canvas. The length
 * of a log is asserted before it is indexed, because reading past its end would be undefined.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "draw/screens.h"
#include "support/fake_host.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"

namespace {

using Text = RecordingCanvas::Text;

struct HudTest : testing::Test {
  FakeHost host;
  ScriptedRandom rnd;
  RecordingCanvas canvas;
  Game g{host, rnd, canvas};
};

void expectText(const Text& actual, const Text& expected) {
  EXPECT_EQ(actual.text, expected.text);
  EXPECT_EQ(actual.x, expected.x) << expected.text;
  EXPECT_EQ(actual.y, expected.y) << expected.text;
  EXPECT_EQ(actual.size, expected.size) << expected.text;
  EXPECT_EQ(actual.colour, expected.colour) << expected.text;
  EXPECT_EQ(actual.font, expected.font) << expected.text;
}

}  // namespace

TEST_F(HudTest, FillsWellPanelAndNextBoxInLightPink) {
  drawHud(g);
  ASSERT_EQ(canvas.boxes.size(), 3u);
  // Rows are x, y, w, h and colour, in the order in which the boxes have to be drawn.
  const RecordingCanvas::Box expected[] = {{24, 0, 120, 240, 0xC0C0FF}, {168, 144, 100, 36, 0xC0C0FF}, {192, 192, 48, 48, 0xC0C0FF}};
  for (int i = 0; i < 3; ++i) {
    const auto& b = canvas.boxes[i];
    EXPECT_EQ(b.x, expected[i].x);
    EXPECT_EQ(b.y, expected[i].y);
    EXPECT_EQ(b.w, expected[i].w);
    EXPECT_EQ(b.h, expected[i].h);
    EXPECT_EQ(b.colour, expected[i].colour);
  }
  EXPECT_TRUE(canvas.blits.empty());
  EXPECT_EQ(canvas.clears, 0);
}

TEST_F(HudTest, PrintsLabelsScoreAndLevelWithTheirStyles) {
  g.s.score = 120;
  g.s.cleared = 9;
  drawHud(g);
  const std::string pop{kFontPop}, maru{kFontMaru};
  // "レベル" is 9 bytes, so the recording canvas leaves the position 72 px on;
  // the level follows at exactly that place on the same line.
  const Text expected[] = {
      {168, 144, "愛情", 14, 0x0000FF, maru},   {204, 147, " 120", 12, 0xFF8080, pop},
      {168, 167, "レベル", 11, 0x10FF00, pop}, {168 + 72, 167, " 1", 11, 0x10FF00, pop},
      {157, 192, "次の", 13, 0x40FFFF, pop},
  };
  ASSERT_EQ(canvas.texts.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) expectText(canvas.texts[i], expected[i]);
}

TEST_F(HudTest, ScoreAndLevelAsNumberText) {
  struct Case {
    int16_t score, cleared;
    const char *scoreText, *levelText;
  };
  // The level is cleared / 10 + 1 in whole numbers: 0 gives 1, 10 and 19 give 2, and 355 gives 35
  // + 1 = 36. The blank before a number is the place of the sign, so -3 has none.
  const Case cases[] = {{0, 0, " 0", " 1"}, {5, 10, " 5", " 2"}, {30000, 19, " 30000", " 2"}, {-3, 355, "-3", " 36"}};
  for (const Case& c : cases) {
    // Without the reset the texts of earlier cases would stay in the log and the count of 5 would
    // fail.
    canvas.reset();
    g.s.score = c.score;
    g.s.cleared = c.cleared;
    drawHud(g);
    ASSERT_EQ(canvas.texts.size(), 5u);
    EXPECT_EQ(canvas.texts[1].text, c.scoreText);
    EXPECT_EQ(canvas.texts[3].text, c.levelText) << c.cleared;
  }
}
