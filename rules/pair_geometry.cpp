/*
 * Turns a pattern, pose and anchor into the places of a pair's two pieces; the fit test uses the
 * same computation that gives callers the places to write into the pieces.
 */
#include "rules/pair_geometry.h"

#include "core/game.h"
#include "field/placement.h"

PiecePlace pairPiecePlace(const Game& g, int16_t pattern, int16_t pose, int16_t k, int16_t ax, int16_t ay) {
  const PairPattern& p = g.s.field.patterns[pattern];
  const PairPose& q = p.poses[pose];
  return {static_cast<int16_t>(ax + q.dx[k]), static_cast<int16_t>(ay + q.dy[k]), p.kinds[k], q.turn[k]};
}

bool pairFits(const Game& g, int16_t pattern, int16_t pose, int16_t ax, int16_t ay) {
  for (int16_t k = 0; k < 2; ++k) {
    PiecePlace at = pairPiecePlace(g, pattern, pose, k, ax, ay);
    // One blocked piece is enough to refuse the whole pair.
    if (hitTest(g.s.field, at.x, at.y, at.shape, at.turn) != 0) return false;
  }
  return true;
}

void placePiece(Game& g, int16_t id, const PiecePlace& place) {
  Piece& p = g.s.field.pieces[id];
  p.x = place.x;
  p.y = place.y;
  p.turn = place.turn;
  p.shape = place.shape;
}
