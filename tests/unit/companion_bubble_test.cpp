/*
 * Checks what the companion puts on the canvas: the bubble's box and lines, the face picture, and
 * the greeting that opens a talk. Each test calls the drawing functions on a Game wired to a
 * recording canvas, then compares the boxes, texts and blits noted there with the lines and
 * counters kept in the game state. The records pile up from call to call, so a test that draws
 * more than once resets the canvas in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "companion/companion.h"
#include "core/game.h"
#include "support/fake_host.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"

namespace {

using Lines = std::vector<std::string>;

struct Printed {
  int x, y;
  std::string text;
  bool operator==(const Printed&) const = default;
};

// Leaves out size and colour, so the comparisons cover position and text alone; the greeting test
// checks the other two itself.
std::vector<Printed> printed(const RecordingCanvas& canvas) {
  std::vector<Printed> out;
  for (const auto& t : canvas.texts) out.push_back({t.x, t.y, t.text});
  return out;
}

class CompanionBubble : public ::testing::Test {
 protected:
  FakeHost host;
  ScriptedRandom rnd;
  RecordingCanvas canvas;
  // Must stay the last member: members are initialised in order of declaration, and the Game is
  // handed the three above.
  Game g{host, rnd, canvas};
};

TEST_F(CompanionBubble, DrawBubbleFillsThePinkBoxAndForgetsTheLastLines) {
  g.s.bubble = {"old"};
  drawBubble(g);
  ASSERT_EQ(canvas.boxes.size(), 1u);
  const auto& box = canvas.boxes[0];
  EXPECT_EQ(box.x, 168);
  EXPECT_EQ(box.y, 96);
  EXPECT_EQ(box.w, 100);
  EXPECT_EQ(box.h, 36);
  EXPECT_EQ(box.colour, 0xC0C0FFu);
  EXPECT_TRUE(g.s.bubble.empty());
}

TEST_F(CompanionBubble, LinesGoToFixedRowsAndEmptyLinesArePrinted) {
  // A print position left elsewhere must not move the lines.
  canvas.setPrintPosition(5, 200);
  // Rows are 12 pixels apart from 96. The empty second line still uses up row 108, so the third
  // lands on 120.
  printMessage(g, GameText{"ポルタン\n\n  ポルタン！"});
  EXPECT_EQ(printed(canvas), (std::vector<Printed>{{168, 96, "ポルタン"}, {168, 108, ""}, {168, 120, "  ポルタン！"}}));
  EXPECT_EQ(g.s.bubble, (Lines{"ポルタン", "", "  ポルタン！"}));
}

TEST_F(CompanionBubble, ATwoLineMessagePrintsTwoLines) {
  printMessage(g, GameText{"どんまい！\nどんまい！"});
  EXPECT_EQ(printed(canvas), (std::vector<Printed>{{168, 96, "どんまい！"}, {168, 108, "どんまい！"}}));
  EXPECT_EQ(g.s.bubble, (Lines{"どんまい！", "どんまい！"}));
}

// A canvas that shows another language prints the translation's lines, as
// many as it has; the state keeps the Japanese ones.
TEST(CompanionBubbleTranslated, PrintsTheTranslationsLinesAndKeepsTheJapanese) {
  struct EnglishCanvas : RecordingCanvas {
    std::string_view text(GameText t) override {
      return std::string_view(t.japanese) == "どんまい！\nどんまい！\n" ? "Never mind!\nNever mind!" : t.japanese;
    }
  } canvas;
  FakeHost host;
  ScriptedRandom rnd;
  Game g{host, rnd, canvas};
  printMessage(g, GameText{"どんまい！\nどんまい！\n"});
  EXPECT_EQ(printed(canvas), (std::vector<Printed>{{168, 96, "Never mind!"}, {168, 108, "Never mind!"}}));
  // The Japanese text ends in a newline, which makes a third, empty line in the state; the
  // translation has no such newline, so two lines are printed.
  EXPECT_EQ(g.s.bubble, (Lines{"どんまい！", "どんまい！", ""}));
}

TEST_F(CompanionBubble, FaceIsCopiedWholeToTheFaceArea) {
  for (int16_t face = 0; face < 8; ++face) {
    // Without this the second face would find two blits and fail the count below.
    canvas.reset();
    g.s.face = face;
    drawFace(g);
    ASSERT_EQ(canvas.blits.size(), 1u);
    const auto& b = canvas.blits[0];
    EXPECT_EQ(b.source, facePicture(face));
    EXPECT_EQ(std::tie(b.x, b.y, b.w, b.h, b.srcX, b.srcY), std::make_tuple(168, 12, 100, 73, 0, 0));
    EXPECT_EQ(b.op, RasterOp::SrcCopy);
  }
}

TEST_F(CompanionBubble, StartTalkResetsTheStagesAndGreetsInGrey) {
  // Each value startTalk has to clear begins non-zero, so a reset left out would show.
  g.s.face = 5;
  g.s.faceTimer = 77;
  g.s.levelTalk = 4;
  g.s.loveTalk = 5;
  g.s.bubble = {"うぇ～ん！", "ポルタ～ン！"};
  // A size and colour unlike the greeting's show that startTalk sets its own, 8 and grey, and does
  // not rely on what was left on the canvas.
  canvas.setFontSize(20);
  canvas.setTextColour(0x0000FF);

  startTalk(g);

  EXPECT_EQ(g.s.face, 0);
  EXPECT_EQ(g.s.faceTimer, 0);
  EXPECT_EQ(g.s.levelTalk, 0);
  EXPECT_EQ(g.s.loveTalk, 0);
  ASSERT_EQ(canvas.boxes.size(), 1u);
  EXPECT_EQ(canvas.boxes[0].colour, 0xC0C0FFu);
  EXPECT_EQ(printed(canvas), (std::vector<Printed>{{168, 96, "ポルタン"}, {168, 108, "がんばって～！"}}));
  for (const auto& t : canvas.texts) {
    EXPECT_EQ(t.size, 8);
    EXPECT_EQ(t.colour, 0x808080u);
  }
  EXPECT_EQ(g.s.bubble, (Lines{"ポルタン", "がんばって～！"}));
  EXPECT_EQ(rnd.draws(), 0);
  // startTalk only sets the face number; the picture is first drawn by the next updateCompanion.
  EXPECT_TRUE(canvas.blits.empty());
}

TEST_F(CompanionBubble, FirstPlayTickShowsFaceZeroAndKeepsTheGreeting) {
  g.s.face = 6;
  startTalk(g);
  // Drops the greeting's own box, so that an empty list below means the tick drew no bubble.
  canvas.reset();

  updateCompanion(g);

  ASSERT_EQ(canvas.blits.size(), 1u);
  EXPECT_EQ(canvas.blits[0].source, facePicture(0));
  EXPECT_TRUE(canvas.boxes.empty());
  EXPECT_EQ(g.s.bubble, (Lines{"ポルタン", "がんばって～！"}));
  EXPECT_EQ(g.s.faceTimer, 1);
}

}  // namespace
