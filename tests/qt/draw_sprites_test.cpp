// The piece sprites on the real sheets: every shape and orientation lands on
// exactly the board cells that the piece covers.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <utility>

#include "core/game.h"
#include "draw/sprites.h"
#include "field/placement.h"
#include "field/tables.h"
#include "platform/qt_canvas.h"
#include "support/fake_host.h"
#include "support/scripted_random.h"

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr int16_t kAnchorX = 4, kAnchorY = 8;

using CellSet = std::set<std::pair<int, int>>;  // (row, col)

struct SpriteTest : testing::Test {
  FakeHost host;
  ScriptedRandom rnd;
  QtCanvas canvas{300, 240};
  Game g{host, rnd, canvas};

  void SetUp() override {
    ASSERT_EQ(canvas.loadPictures(GAME_DIR).toStdString(), "");
    fillShapes(g.s.field);
  }

  void placePiece(int16_t shape, int16_t turn, int16_t color) {
    g.s.field.pieces[0] = {kResting, shape, turn, color, kAnchorX, kAnchorY, 0};
  }

  CellSet coveredCells(int16_t shape, int16_t turn) const {
    CellSet cells;
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        Cell c;
        if (g.s.field.shapes[shape][i][j] == kSolid && mapCell(kAnchorX, kAnchorY, turn, i, j, c)) cells.insert({c.row, c.col});
      }
    }
    return cells;
  }

  // Board cells (of a grid that extends past the well on both sides) that
  // hold at least one pixel matching the test.
  template <class Test>
  CellSet cellsWith(Test test) const {
    CellSet cells;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 180; ++x) {
        if (test(canvas.pixel(x, y))) cells.insert({y / 12, (x - 24 + 48) / 12 - 4});
      }
    }
    return cells;
  }
};

}  // namespace

// With a colour sheet that is black all over, only the mask pass shows: its
// black pixels must fill exactly the 12 x 12 squares of the covered cells.
TEST_F(SpriteTest, MaskPassCoversExactlyTheCellsOfTheOrientationMapping) {
  QImage black(120, 96, QImage::Format_RGB32);
  black.fill(Qt::black);
  canvas.setPicture(sheetPicture(1), black);
  for (int16_t shape = 0; shape <= 4; ++shape) {
    for (int16_t turn = 0; turn <= 3; ++turn) {
      SCOPED_TRACE(testing::Message() << "shape " << shape << " turn " << turn);
      canvas.clear();
      placePiece(shape, turn, 0);
      drawPiece(g, 0);
      CellSet expected = coveredCells(shape, turn);
      ASSERT_EQ(expected.size(), 4u);
      EXPECT_EQ(cellsWith([](Colour c) { return c == 0; }), expected);
      EXPECT_EQ(cellsWith([](Colour c) { return c != kWhite; }), expected);
      for (auto [row, col] : expected) EXPECT_EQ(canvas.pixel(cellLeft(col) + 6, cellTop(row) + 6), 0u);
    }
  }
}

// With the real colour sheets the mask's holes are filled with colour and
// nothing outside the covered cells changes.
TEST_F(SpriteTest, ColourPassPaintsOnlyInsideTheCoveredCells) {
  for (int16_t color = 0; color <= 8; ++color) {
    for (int16_t shape = 0; shape <= 4; ++shape) {
      for (int16_t turn = 0; turn <= 3; ++turn) {
        SCOPED_TRACE(testing::Message() << "colour " << color << " shape " << shape << " turn " << turn);
        canvas.fillBox(0, 0, 300, 240, 0xC0C0FF);
        placePiece(shape, turn, color);
        drawPiece(g, 0);
        CellSet expected = coveredCells(shape, turn);
        EXPECT_EQ(cellsWith([](Colour c) { return c != 0xC0C0FF; }), expected);
        for (auto [row, col] : expected) EXPECT_NE(canvas.pixel(cellLeft(col) + 6, cellTop(row) + 6), 0u);
      }
    }
  }
}

TEST_F(SpriteTest, PieceAboveTheWellIsClippedAtTheTop) {
  placePiece(0, 0, 2);  // the I standing, rows y - 1 .. y + 2
  g.s.field.pieces[0].y = -1;
  canvas.clear();
  drawPiece(g, 0);
  CellSet drawn = cellsWith([](Colour c) { return c != kWhite; });
  EXPECT_EQ(drawn, (CellSet{{0, 4}, {1, 4}}));
}

// A versus match's nuisance piece is stamped from its own sheet, the last
// picture: no colour runs past the sheets into the faces.
TEST_F(SpriteTest, TheNuisancePieceHasASheetOfItsOwn) {
  const QImage sheet = QImage(QStringLiteral(GAME_DIR "/assets/sheet10.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(sheet.isNull());
  canvas.clear();
  placePiece(4, 0, kNuisanceColour);
  drawPiece(g, 0);
  for (auto [dx, dy] : {std::pair{6, 6}, {18, 6}, {6, 18}, {18, 18}, {3, 9}}) {
    const QRgb want = sheet.pixel(96 + dx, 72 + dy);
    const Colour drawn = canvas.pixel(cellLeft(kAnchorX) + dx, cellTop(kAnchorY) + dy);
    EXPECT_EQ(drawn, static_cast<Colour>(qBlue(want) << 16 | qGreen(want) << 8 | qRed(want))) << dx << "," << dy;
  }
}
