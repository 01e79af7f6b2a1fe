#include "versus/nuisance.h"

#include "core/game.h"
#include "field/live_list.h"
#include "field/placement.h"
#include "versus/rule.h"

namespace {

constexpr int16_t kSquareShape = 4;
constexpr int16_t kSquareSide = 2;
constexpr int kTopRows = 20;
// Slots from the walls in, the middle last: a small attack does not land on
// the columns where the new pair enters.
constexpr int16_t kSlotColumns[kNuisanceSlots] = {0, 8, 2, 6, 4};

// Rows free from the top of the column down to its first occupied cell.
int freeRows(const Field& f, int16_t column) {
  int row = 0;
  while (row < kTopRows && f.board[row][column] == kEmpty) ++row;
  return row;
}

// The slot holds a layer when both its columns have room for the layers
// above the well to land wholly inside it.
bool slotHolds(const Field& f, int16_t column, int layer) {
  const int need = kSquareSide * (layer + 1);
  return freeRows(f, column) >= need && freeRows(f, static_cast<int16_t>(column + 1)) >= need;
}

// Two places for the next pair, one for the piece laid now.
constexpr int kKeptForPair = 2;

}  // namespace

bool readyForNuisance(const Game& g) {
  const GameState& s = g.s;
  return s.mode == kPlay && s.phase == kWait && s.busy == 0 && s.dropping == 0;
}

// The lower layer is laid first, so that it comes first in the live list and
// lands before the layer above it moves.
int dropNuisance(Game& g, int count) {
  Field& f = g.s.field;
  int laid = 0;
  for (int layer = 0; layer < kNuisanceLayers; ++layer) {
    const int16_t y = static_cast<int16_t>(-kSquareSide * (layer + 1));
    for (int16_t column : kSlotColumns) {
      if (laid == count || !hasRoomFor(f, kKeptForPair + 1)) return laid;
      if (!slotHolds(f, column, layer)) continue;
      int16_t id = newPiece(f, g.fatalBox, column, y, kSquareShape, kNuisanceColour, 0);
      f.pieces[id].state = kFalling;
      g.s.dropping = 1;
      ++laid;
    }
  }
  return laid;
}

void spreadVanishing(Field& f) {
  for (int16_t id = 0; id < kSlots; ++id) {
    const Piece& p = f.pieces[id];
    if (p.state != kVanishing || p.blink != 0 || p.color == kNuisanceColour) continue;
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        Cell c;
        if (f.shapes[p.shape][i][j] != kProbe || !mapCell(p.x, p.y, p.turn, i, j, c)) continue;
        if (c.row < 0 || c.row > 19 || c.col < 0 || c.col > 9) continue;
        const int16_t other = f.board[c.row][c.col];
        if (other == kEmpty) continue;
        Piece& q = f.pieces[other];
        if (q.color != kNuisanceColour || q.state != kResting) continue;
        q.state = kVanishing;
        q.blink = 0;
      }
    }
  }
}
