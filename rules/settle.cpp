/*
 * Steps a released piece through falling, resting and vanishing, one call per piece. Landed pieces
 * leave stamps in the board, and a hit test one row down decides whether a piece is supported.
 * After a removal the bookkeeping empties the board and sets dropping, so resting pieces test
 * their support again and either fall or stamp themselves anew.
 */
#include "rules/settle.h"

#include <limits>

#include "core/game.h"
#include "draw/sprites.h"
#include "field/live_list.h"
#include "field/placement.h"
#include "sound/sound.h"

namespace {

constexpr int16_t kMaxCleared = 350;
constexpr int16_t kClearedAfterWrap = 310;

bool blockedBelow(const Field& f, const Piece& p) {
  return hitTest(f, p.x, static_cast<int16_t>(p.y + 1), p.shape, p.turn) != 0;
}

// The score is a 16-bit field: a long game stops at its largest value
// instead of wrapping round to a negative score.
int16_t addScore(int16_t score, int points) {
  // Added as int so the sum cannot wrap before the clamp: 32766 + 3 gives 32769, stored as 32767.
  int sum = score + points;
  return static_cast<int16_t>(sum > std::numeric_limits<int16_t>::max() ? std::numeric_limits<int16_t>::max() : sum);
}

}  // namespace

void restStep(Game& g, int16_t id) {
  drawPiece(g, id);
  if (!g.s.dropping) return;
  Piece& p = g.s.field.pieces[id];
  if (!blockedBelow(g.s.field, p)) {
    p.state = kFalling;
    return;
  }
  stampPiece(g.s.field, p.x, p.y, p.shape, p.turn, id);
}

void fallStep(Game& g, int16_t id) {
  Piece& p = g.s.field.pieces[id];
  if (blockedBelow(g.s.field, p)) {
    stampPiece(g.s.field, p.x, p.y, p.shape, p.turn, id);
    p.state = kResting;
    playEffect(g, kLandEffect);
  } else {
    ++p.y;
  }
  g.s.dropping = true;
  drawPiece(g, id);
}

void vanishStep(Game& g, int16_t id) {
  GameState& s = g.s;
  Piece& p = s.field.pieces[id];
  s.busy = true;
  ++p.blink;
  stampPiece(s.field, p.x, p.y, p.shape, p.turn, id);
  if (p.blink % 2 == 0) drawPiece(g, id);
  // The blink count starts at 0, so the piece is drawn on calls 2 and 4 and removed on the fourth.
  if (p.blink <= 3) return;
  removePiece(s.field, g.fatalBox, id);
  s.removed = true;
  --s.field.liveCount;
  ++s.cleared;
  // With chain at 0 a piece scores 1; after one removal wave it scores 2.
  s.score = addScore(s.score, s.chain + 1);
  // A count of 350 stands; 351 goes back to 310.
  if (s.cleared > kMaxCleared) s.cleared = kClearedAfterWrap;
}

void contactTest(Game& g, int16_t id) {
  Piece& p = g.s.field.pieces[id];
  if (p.color == kNuisanceColour) return;
  if (touchesSame(g.s.field, p.x, p.y, p.shape, p.turn, p.color) == 0) return;
  p.state = kVanishing;
  p.blink = 0;
  g.s.busy = true;
  playEffect(g, kVanishEffect);
}

void removalBookkeeping(Game& g) {
  GameState& s = g.s;
  if (!s.removed) {
    s.dropping = false;
    return;
  }
  s.fallWait = 2;
  s.busy = true;
  s.dropping = true;
  s.matchOn = false;
  clearBoard(s.field);
  ++s.chain;
}
