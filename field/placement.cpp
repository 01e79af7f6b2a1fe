/*
 * Lays a shape's 6 x 6 grid over the board, with mapCell turning each grid cell into a board cell.
 * Solid cells decide whether a piece fits and what it stamps; probe cells decide whether it
 * touches its own colour. The grids come from the field, so fillShapes must have run before.
 */
#include "field/placement.h"

#include "core/field.h"

namespace {

bool inWell(Cell c) { return c.row >= 0 && c.row <= 19 && c.col >= 0 && c.col <= 9; }

bool validShape(int16_t shape) { return shape >= 0 && shape < kShapeCount; }

}  // namespace

// With the anchor at x = 4, y = 5, grid cell (1, 2) lands on row 4, col 4 in turn 0, then on (5,
// 6), (7, 5) and (6, 3): above, right, below and left of the 2 x 2 block at the anchor.
bool mapCell(int16_t x, int16_t y, int16_t turn, int i, int j, Cell& out) {
  switch (turn) {
    case 0: out = {static_cast<int16_t>(y + i - 2), static_cast<int16_t>(x + j - 2)}; return true;
    case 1: out = {static_cast<int16_t>(y + j - 2), static_cast<int16_t>(x - i + 3)}; return true;
    case 2: out = {static_cast<int16_t>(y - i + 3), static_cast<int16_t>(x - j + 3)}; return true;
    case 3: out = {static_cast<int16_t>(y - j + 3), static_cast<int16_t>(x + i - 2)}; return true;
    default: return false;
  }
}

// In orientation 2 alone a cell above the top row blocks; in the others it
// passes without being looked up, which is how a new pair enters the well.
int16_t hitTest(const Field& f, int16_t x, int16_t y, int16_t shape, int16_t turn) {
  // An unknown shape covers nothing, so it counts as fitting.
  if (!validShape(shape)) return 0;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      if (f.shapes[shape][i][j] != kSolid) continue;
      Cell c;
      if (!mapCell(x, y, turn, i, j, c)) continue;
      // Walls and floor come before the board lookup, which keeps its indexes in range. The walls
      // also hold for cells above the top row.
      if (c.col < 0 || c.col > 9 || c.row > 19) return 1;
      if (turn == 2 && c.row < 0) return 1;
      if (c.row >= 0 && f.board[c.row][c.col] != kEmpty) return 1;
    }
  }
  return 0;
}

// Overwrites whatever the cells held, so a caller that cares tests the place first.
void stampPiece(Field& f, int16_t x, int16_t y, int16_t shape, int16_t turn, int16_t id) {
  if (!validShape(shape)) return;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      Cell c;
      if (f.shapes[shape][i][j] != kSolid || !mapCell(x, y, turn, i, j, c) || !inWell(c)) continue;
      f.board[c.row][c.col] = id;
    }
  }
}

int16_t touchesSame(const Field& f, int16_t x, int16_t y, int16_t shape, int16_t turn, int16_t color) {
  if (!validShape(shape)) return 0;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      Cell c;
      if (f.shapes[shape][i][j] != kProbe || !mapCell(x, y, turn, i, j, c) || !inWell(c)) continue;
      int16_t other = f.board[c.row][c.col];
      // Empty must be ruled out first, as the cell's value is used as an index into the pieces.
      if (other != kEmpty && f.pieces[other].color == color) return 1;
    }
  }
  return 0;
}
