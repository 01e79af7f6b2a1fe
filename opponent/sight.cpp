/*
 * Builds a Sight from the whole game state. A fresh field gets its tables and a copy of each piece
 * in the well, then the two pairs, the falling pair's place and the speed of its fall are read
 * beside it. The field is cleared and its shapes are filled before any piece is stamped on it.
 */
#include "opponent/sight.h"

#include "core/game_state.h"
#include "field/live_list.h"
#include "field/placement.h"
#include "field/tables.h"

namespace {

bool inPair(const GameState& s, int16_t id) {
  return id == s.curIds[0] || id == s.curIds[1] || id == s.nextIds[0] || id == s.nextIds[1];
}

PairShown pairShown(const GameState& s) {
  if (s.mode != kPlay) return PairShown::None;
  switch (s.phase) {
    case kWait: return PairShown::Waiting;
    case kControl: return PairShown::Moving;
    default: return PairShown::None;
  }
}

}  // namespace

Sight see(const GameState& s) {
  Sight v;
  Field& f = v.well;
  for (Piece& p : f.pieces) p = Piece{kFree, -1, 0, 0, 0, 0, 0};
  clearBoard(f);
  fillShapes(f);
  initPatterns(f);
  for (int16_t id = 0; id < kSlots; ++id) {
    const Piece& p = s.field.pieces[id];
    // The falling and the next pair have slots in the same array; copied, they would count as
    // pieces of the well.
    if (p.state == kFree || inPair(s, id)) continue;
    f.pieces[id] = Piece{p.state, p.shape, p.turn, p.color, p.x, p.y, 0};
    if (p.state != kResting) v.wellStill = false;
    // A piece still falling or blinking stays in the list but leaves its cells of the board empty.
    if (p.state == kResting) stampPiece(f, p.x, p.y, p.shape, p.turn, id);
  }
  v.pair = pairShown(s);
  v.pairX = s.pairX;
  v.pairY = s.pairY;
  v.pairTurn = s.pairTurn;
  v.current = {s.curPattern, {s.field.pieces[s.curIds[0]].color, s.field.pieces[s.curIds[1]].color}};
  v.next = {s.nextPattern, {s.field.pieces[s.nextIds[0]].color, s.field.pieces[s.nextIds[1]].color}};
  v.cleared = s.cleared;
  initSpeeds(f);
  // The added one makes a table value of 0 mean one tick a row, not none.
  v.ticksPerRow = f.speeds[speedIndex(s.cleared)] + 1;
  return v;
}
