/*
 * Compares the shape, speed and pair-layout tables of a Field with values derived from geometry or
 * written out in full. Each test fills a Field of its own, so no test depends on another. A
 * shape's grid is reduced to a set of index pairs, which the layout test sends through mapCell, so
 * that test checks the shapes, the pair offsets and the turning together. Sets ignore order and
 * merge duplicates: a missing, extra or doubled cell shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "field/live_list.h"
#include "field/placement.h"
#include "field/tables.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// Field{} zeroes every member without an initializer before the two set-up calls, so no test reads
// an indeterminate value.
Field filled() {
  Field f{};
  resetField(f);
  initSpeeds(f);
  return f;
}

Cells codeCells(const Field& f, int shape, int16_t code) {
  Cells cells;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      if (f.shapes[shape][i][j] == code) cells.insert({i, j});
    }
  }
  return cells;
}

// The expected probes come from the solid cells alone: a line of four has 10 edge neighbours, a 2
// x 2 square 8. As codeCells scans only indices 0..5, a solid cell on the grid's border would
// expect a probe at -1 or 6 and fail, so shapes must keep a free ring around them.
TEST(ShapeTable, ProbeCellsAreExactlyTheEdgeNeighboursOfTheSolidCells) {
  Field f = filled();
  const size_t probeCounts[5] = {10, 8, 8, 9, 8};
  for (int shape = 0; shape < 5; ++shape) {
    Cells solid = codeCells(f, shape, kSolid);
    Cells expected;
    for (auto [i, j] : solid) {
      for (auto [di, dj] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        if (!solid.count({i + di, j + dj})) expected.insert({i + di, j + dj});
      }
    }
    EXPECT_EQ(solid.size(), 4u) << shape;
    EXPECT_TRUE(solid.count({2, 2})) << shape;
    EXPECT_EQ(codeCells(f, shape, kProbe), expected) << shape;
    EXPECT_EQ(expected.size(), probeCounts[shape]) << shape;
  }
  // Shapes 5 and 6 must be blank in all 6 x 6 = 36 cells.
  for (int shape : {5, 6}) EXPECT_EQ(codeCells(f, shape, kNothing).size(), 36u);
}

TEST(SpeedTable, IndexRoundsHalvesToEven) {
  Field f = filled();
  // Ties at a tenth go to the even index: 15 gives 1.5 and so 2, but 25 gives 2.5 and also 2. The
  // largest count, 350, gives 35, the last index of the speed table.
  const std::pair<int16_t, int16_t> cases[] = {{0, 0},   {5, 0},   {6, 1},   {14, 1},  {15, 2},  {25, 2},
                                               {26, 3},  {34, 3},  {35, 4},  {45, 4},  {46, 5},  {345, 34},
                                               {346, 35}, {350, 35}};
  for (auto [cleared, index] : cases) EXPECT_EQ(speedIndex(cleared), index) << cleared;
  EXPECT_EQ(f.speeds[speedIndex(5)], 10);
  EXPECT_EQ(f.speeds[speedIndex(6)], 8);
  EXPECT_EQ(f.speeds[speedIndex(15)], 5);
  EXPECT_EQ(f.speeds[speedIndex(25)], 5);
}

// The gravity interval of every speed index, written out as the game's pace
// table lists them, three columns of twelve.
TEST(SpeedTable, EveryEntry) {
  // The intervals do not fall steadily (index 2 holds 5, index 3 holds 9), so the order matters.
  const int16_t expected[36] = {10, 8, 5, 9, 6, 3, 8, 5, 2, 7, 4, 1,   // 0..11
                                6,  3, 1, 5, 2, 0, 7, 1, 1, 5, 5, 2,   // 12..23
                                0,  3, 2, 1, 2, 1, 0, 2, 1, 0, 0, 0};  // 24..35
  Field f = filled();
  for (int i = 0; i < 36; ++i) EXPECT_EQ(f.speeds[i], expected[i]) << "index " << i;
}

// Every pattern and pose: the cells the two pieces cover, relative to the
// pair's anchor as (row, column), as the pair layouts are drawn up.
struct PoseCells {
  // The pose number is also the turn expected of both pieces.
  int pattern, pose;
  Cells piece0, piece1;
};

// Both ends are included: column(-1, -3, 0) is four cells, rows -3 to 0.
Cells column(int col, int top, int bottom) {
  Cells c;
  for (int r = top; r <= bottom; ++r) c.insert({r, col});
  return c;
}
Cells row(int r, int left, int right) {
  Cells c;
  for (int col = left; col <= right; ++col) c.insert({r, col});
  return c;
}
Cells square(int top, int left) { return {{top, left}, {top, left + 1}, {top + 1, left}, {top + 1, left + 1}}; }

// Only combinations listed here are tested; a new pattern needs its own four poses.
const std::vector<PoseCells> kLayouts = {
    {0, 0, column(-1, -3, 0), square(-3, 0)},
    {0, 1, row(-2, -2, 1), square(-1, 0)},
    {0, 2, column(0, -3, 0), square(-1, -2)},
    {0, 3, row(-1, -2, 1), square(-3, -2)},
    {1, 0, {{-3, -1}, {-2, -1}, {-2, 0}, {-1, 0}}, {{-3, 0}, {-3, 1}, {-2, 1}, {-1, 1}}},
    {1, 1, {{-3, 0}, {-3, 1}, {-2, -1}, {-2, 0}}, {{-2, 1}, {-1, -1}, {-1, 0}, {-1, 1}}},
    {1, 2, {{-3, 0}, {-2, 0}, {-2, 1}, {-1, 1}}, {{-3, -1}, {-2, -1}, {-1, -1}, {-1, 0}}},
    {1, 3, {{-2, 0}, {-2, 1}, {-1, -1}, {-1, 0}}, {{-3, -1}, {-3, 0}, {-3, 1}, {-2, -1}}},
    {2, 0, {{-2, 0}, {-1, 0}, {-1, 1}, {0, 0}}, {{-2, -2}, {-2, -1}, {-1, -1}, {0, -1}}},
    {2, 1, {{0, -1}, {0, 0}, {0, 1}, {1, 0}}, {{-2, 1}, {-1, -1}, {-1, 0}, {-1, 1}}},
    {2, 2, {{-1, -1}, {0, -2}, {0, -1}, {1, -1}}, {{-1, 0}, {0, 0}, {1, 0}, {1, 1}}},
    {2, 3, {{-2, -1}, {-1, -2}, {-1, -1}, {-1, 0}}, {{0, -2}, {0, -1}, {0, 0}, {1, -2}}},
    {3, 0, {{-3, 0}, {-3, 1}, {-2, 1}, {-1, 1}}, square(-2, -1)},
    {3, 1, {{-1, 1}, {0, -1}, {0, 0}, {0, 1}}, square(-2, -1)},
    {3, 2, {{-2, -2}, {-1, -2}, {0, -2}, {0, -1}}, square(-2, -1)},
    {3, 3, {{-3, -2}, {-3, -1}, {-3, 0}, {-2, -2}}, square(-2, -1)},
};

// Passing the pair's offsets as x and y puts the anchor at (0, 0), hence the negative rows and
// columns. A cell that mapCell refuses is left out, which makes the set too small to match.
Cells covered(const Field& f, int shape, int16_t x, int16_t y, int16_t turn) {
  Cells cells;
  for (auto [i, j] : codeCells(f, shape, kSolid)) {
    Cell c;
    if (mapCell(x, y, turn, i, j, c)) cells.insert({c.row, c.col});
  }
  return cells;
}

TEST(PatternTable, PiecesCoverTheCellsOfEveryPatternAndPose) {
  Field f = filled();
  for (const PoseCells& want : kLayouts) {
    const PairPattern& p = f.patterns[want.pattern];
    const PairPose& pose = p.poses[want.pose];
    const Cells* expected[2] = {&want.piece0, &want.piece1};
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(pose.turn[k], want.pose);
      EXPECT_EQ(covered(f, p.kinds[k], pose.dx[k], pose.dy[k], pose.turn[k]), *expected[k])
          << "pattern " << want.pattern << " pose " << want.pose << " piece " << k;
    }
  }
}

}  // namespace
