/*
 * Exercises hitTest, stampPiece and touchesSame directly on a bare Field, without any game rules
 * running. Each test starts from the board that resetField leaves, stamps pieces by slot number
 * and reads the outcome from f.board or from a second query. Where an earlier stamp would disturb
 * a later expectation, the test resets the field again.
 */
#include <gtest/gtest.h>

#include "field/live_list.h"
#include "field/placement.h"
#include "support/fake_host.h"

namespace {

constexpr int16_t kI = 0, kO = 4;

class PlacementTest : public ::testing::Test {
 protected:
  Field f{};
  FakeHost host;
  void SetUp() override { resetField(f); }

  int stampedCells() const {
    int n = 0;
    for (auto& r : f.board)
      for (int16_t c : r) n += c != kEmpty;
    return n;
  }
};

TEST_F(PlacementTest, SquareFitsInsideTheWallsAndAboveTheFloor) {
  // x is the square's left column: at 8 it fills columns 8 and 9, at 9 it would need a column 10.
  for (int16_t x = -1; x <= 9; ++x) EXPECT_EQ(hitTest(f, x, 5, kO, 0), x >= 0 && x <= 8 ? 0 : 1) << x;
  EXPECT_EQ(hitTest(f, 4, 18, kO, 0), 0);
  EXPECT_EQ(hitTest(f, 4, 19, kO, 0), 1);
}

TEST_F(PlacementTest, BarCoversItsCellsInEachOrientation) {
  struct Case {
    int16_t turn;
    Cell first, last;
  } cases[] = {{0, {4, 5}, {7, 5}}, {1, {5, 4}, {5, 7}}, {2, {4, 6}, {7, 6}}, {3, {6, 4}, {6, 7}}};
  for (auto c : cases) {
    resetField(f);
    stampPiece(f, 5, 5, kI, c.turn, 3);
    EXPECT_EQ(stampedCells(), 4) << c.turn;
    EXPECT_EQ(f.board[c.first.row][c.first.col], 3) << c.turn;
    EXPECT_EQ(f.board[c.last.row][c.last.col], 3) << c.turn;
  }
}

// Above the top row a cell passes in orientations 0, 1 and 3 but blocks in 2.
TEST_F(PlacementTest, CellsAboveTheWellPassExceptInOrientationTwo) {
  EXPECT_EQ(hitTest(f, 4, -2, kI, 0), 0);
  stampPiece(f, 4, -2, kI, 0, 7);
  // The bar covers rows -3 to 0 here, so three cells are skipped and only row 0 is written.
  EXPECT_EQ(stampedCells(), 1);
  EXPECT_EQ(f.board[0][4], 7);

  resetField(f);
  EXPECT_EQ(hitTest(f, 3, -2, kI, 2), 1);  // the same cells, rows -3..0 of column 4
  EXPECT_EQ(hitTest(f, 3, 1, kI, 2), 0);
  EXPECT_EQ(hitTest(f, 4, -5, kI, 1), 0);
  EXPECT_EQ(hitTest(f, 4, -5, kI, 3), 0);
}

TEST_F(PlacementTest, StampedPieceBlocksItselfOneRowLower) {
  stampPiece(f, 4, 10, kO, 0, 2);
  EXPECT_EQ(hitTest(f, 4, 11, kO, 0), 1);
  resetField(f);
  stampPiece(f, 4, 10, kI, 1, 2);  // a lying bar has no cell above another
  EXPECT_EQ(hitTest(f, 4, 11, kI, 1), 0);
}

TEST_F(PlacementTest, ContactCountsOnlyAlongAnEdgeWithTheSameColour) {
  int16_t a = newPiece(f, host, 2, 10, kO, 3, 0);
  int16_t b = newPiece(f, host, 4, 10, kO, 3, 0);
  stampPiece(f, 2, 10, kO, 0, a);
  stampPiece(f, 4, 10, kO, 0, b);
  EXPECT_EQ(touchesSame(f, 2, 10, kO, 0, 3), 1);
  EXPECT_EQ(touchesSame(f, 4, 10, kO, 0, 3), 1);
  EXPECT_EQ(touchesSame(f, 4, 10, kO, 0, 5), 0);

  // Now the squares meet only at a corner: columns 2-3 in rows 10-11 against columns 4-5 in rows
  // 12-13.
  resetField(f);
  a = newPiece(f, host, 2, 10, kO, 3, 0);
  b = newPiece(f, host, 4, 12, kO, 3, 0);
  stampPiece(f, 2, 10, kO, 0, a);
  stampPiece(f, 4, 12, kO, 0, b);
  EXPECT_EQ(touchesSame(f, 4, 12, kO, 0, 3), 0);
}

TEST_F(PlacementTest, PiecesOutsideTheWellAndUnknownOrientations) {
  stampPiece(f, 4, 10, kO, 0, 0);
  // Slot 0 gets the colour asked for below, so the zeros come from the place or the orientation,
  // not from a missing match.
  f.pieces[0].color = 1;
  for (int16_t turn = 0; turn < 4; ++turn) EXPECT_EQ(hitTest(f, 16, 17, kO, turn), 1) << turn;
  stampPiece(f, 16, 17, kO, 0, 9);
  EXPECT_EQ(touchesSame(f, 16, 17, kO, 0, 1), 0);
  EXPECT_EQ(stampedCells(), 4);

  for (int16_t turn : {-1, 4}) {
    EXPECT_EQ(hitTest(f, 4, 10, kO, turn), 0);
    EXPECT_EQ(touchesSame(f, 4, 8, kO, turn, 1), 0);
    stampPiece(f, 1, 1, kO, turn, 5);
    EXPECT_EQ(stampedCells(), 4);
  }
}

}  // namespace
