// Creating pairs: the next pair parked beside the well, its promotion to the
// spawn point, and the wait until the field is still.

#include "core/game.h"
#include "core/random.h"
#include "field/live_list.h"
#include "field/tables.h"
#include "rules/pair.h"
#include "rules/pair_geometry.h"

namespace {

struct Colours {
  int16_t c0, c1;
};

// The two pieces of a pair always differ in colour, so a pair never clears
// itself.
Colours drawColours(Game& g) {
  Colours c{};
  c.c0 = g.pairs.pick(9);
  do {
    c.c1 = g.pairs.pick(9);
  } while (c.c1 == c.c0);
  return c;
}

// Parked in pose 0 with the anchor at (16, 19): every cell lies in columns
// 14..17, outside the well, where the piece pass draws it as the preview.
void parkNextPair(Game& g, Colours colours) {
  const int16_t color[2] = {colours.c0, colours.c1};
  for (int16_t k = 0; k < 2; ++k) {
    PiecePlace at = pairPiecePlace(g, g.s.nextPattern, 0, k, 16, 19);
    g.s.nextIds[k] = newPiece(g.s.field, g.fatalBox, at.x, at.y, at.shape, color[k], 0);
  }
}

}  // namespace

void firstPair(Game& g) {
  Colours colours = drawColours(g);
  GameState& s = g.s;
  s.fallRate = 10;
  s.phase = kSpawn;
  s.cleared = 0;
  s.score = 0;
  s.chain = 0;
  s.faceTimer = 0;
  s.curtainY = 240;
  s.frameCount = 0;
  s.field.liveCount = 0;
  s.nextPattern = g.pairs.pick(4);
  parkNextPair(g, colours);
}

// A well packed so full that the next pair finds no room in the piece table
// is a full well: the game ends as it does when a pair locks at the top.
void spawnPair(Game& g) {
  GameState& s = g.s;
  if (!hasRoomFor(s.field, 2)) {
    endGame(g);
    return;
  }
  Colours colours = drawColours(g);
  s.curIds[0] = s.nextIds[0];
  s.curIds[1] = s.nextIds[1];
  s.curPattern = s.nextPattern;
  s.nextPattern = g.pairs.pick(4);
  parkNextPair(g, colours);
  s.pairX = 5;
  s.pairY = 0;
  s.pairTurn = 0;
  s.phase = kWait;
  s.lockArmed = 0;
  for (int16_t k = 0; k < 2; ++k) {
    placePiece(g, s.curIds[k], pairPiecePlace(g, s.curPattern, s.pairTurn, k, s.pairX, s.pairY));
  }
  s.fallRate = s.field.speeds[speedIndex(s.cleared)];
  s.fallWait = 2;
}

void spawnWait(Game& g) {
  GameState& s = g.s;
  s.field.pieces[s.curIds[0]].state = kResting;
  s.field.pieces[s.curIds[1]].state = kResting;
  if (s.busy) return;
  if (--s.fallWait > 0) return;
  s.phase = kControl;
  s.fallWait = s.fallRate;
}
