/*
 * Plays one placement out on a well that is changed in place. A Path checks press by press that
 * the pair gets there; then the pair drops, takes two free slots, and settling and vanishing
 * alternate until a wave takes nothing. The board holds slot numbers and is rebuilt by each
 * settle, so after a wave it still names the freed pieces until the next one. A placement out of
 * reach or a top-out returns early, with no points.
 */
#include "opponent/trial.h"

#include <algorithm>

#include "field/live_list.h"
#include "field/placement.h"

namespace {

constexpr int kRows = 20;
constexpr int kCols = 10;
// The pair's anchor columns worth trying: its pieces stand up to two columns
// left and three right of it.
constexpr int16_t kFirstColumn = -1;
constexpr int16_t kLastColumn = 12;

struct PiecePlace {
  int16_t x, y, shape, turn;
};

// The offset and the turn come from the pose, the shape from the pattern: turning the pair never
// changes which shapes it has.
PiecePlace placeOf(const Field& f, int16_t pattern, int16_t pose, int k, int16_t ax, int16_t ay) {
  const PairPattern& p = f.patterns[pattern];
  const PairPose& q = p.poses[pose];
  return {static_cast<int16_t>(ax + q.dx[k]), static_cast<int16_t>(ay + q.dy[k]), p.kinds[k], q.turn[k]};
}

bool pairFits(const Field& f, int16_t pattern, int16_t pose, int16_t ax, int16_t ay) {
  for (int k = 0; k < 2; ++k) {
    PiecePlace at = placeOf(f, pattern, pose, k, ax, ay);
    if (hitTest(f, at.x, at.y, at.shape, at.turn) != 0) return false;
  }
  return true;
}

// Turned first, then moved, one press at a time, while gravity takes the
// pair down a row every few ticks; every place it passes must be free.
class Path {
 public:
  Path(const Field& f, int16_t pattern, PairAt from, const Approach& a) : f_(f), pattern_(pattern), at_(from), a_(a) {}

  // Turns go one way only: from turn 3 to turn 1 takes two presses, by way of 0, and the pose
  // between must fit too.
  bool reaches(Placement target) {
    while (at_.turn != target.turn) {
      if (!press(at_.x, static_cast<int16_t>((at_.turn + 1) % 4))) return false;
    }
    const int16_t step = target.column > at_.x ? 1 : -1;
    while (at_.x != target.column) {
      if (!press(static_cast<int16_t>(at_.x + step), at_.turn)) return false;
    }
    return true;
  }

  // When no press was needed, this is still the row the pair started from.
  int16_t row() const { return at_.y; }

 private:
  bool press(int16_t x, int16_t turn) {
    // Counted from the start, so that left-over ticks are not lost: with a first press at 4, a gap
    // of 6 and 5 ticks a row, the presses at ticks 4, 10 and 16 find the pair 0, 2 and 3 rows
    // down.
    const int16_t y = static_cast<int16_t>(from_ + tick_ / a_.ticksPerRow);
    // The rows due before this press are fallen in the old pose and column; if one is blocked, the
    // pair has landed too early.
    for (; at_.y < y; ++at_.y) {
      if (!pairFits(f_, pattern_, at_.turn, at_.x, static_cast<int16_t>(at_.y + 1))) return false;
    }
    if (!pairFits(f_, pattern_, turn, x, at_.y)) return false;
    at_.x = x;
    at_.turn = turn;
    tick_ += a_.pressGap;
    return true;
  }

  const Field& f_;
  int16_t pattern_;
  PairAt at_;
  const Approach& a_;
  // Members are initialised in the order they are declared, so at_ and a_ must stay above these
  // two, which read them.
  int16_t from_ = at_.y;
  int tick_ = a_.firstPress;
};

bool blockedBelow(const Field& f, const Piece& p) {
  return hitTest(f, p.x, static_cast<int16_t>(p.y + 1), p.shape, p.turn) != 0;
}

// Every piece falls as far as it goes, the lowest first, as the game's
// sorted live list lets them land.
void settle(Field& f) {
  // Each piece goes back on the board only where it lands, so it is not stopped by its own old
  // cells.
  clearBoard(f);
  int16_t order[kSlots];
  int n = 0;
  for (int16_t id = 0; id < kSlots; ++id) {
    if (f.pieces[id].state != kFree) order[n++] = id;
  }
  // Rows count downward, so the largest y is the lowest piece. An upper piece taken first would
  // fall through the place of a lower one not yet stamped.
  std::sort(order, order + n, [&](int16_t a, int16_t b) { return f.pieces[a].y > f.pieces[b].y; });
  for (int i = 0; i < n; ++i) {
    Piece& p = f.pieces[order[i]];
    while (!blockedBelow(f, p)) ++p.y;
    p.state = kResting;
    stampPiece(f, p.x, p.y, p.shape, p.turn, order[i]);
  }
}

void takeNuisanceBeside(Field& f, const Piece& p, bool out[kSlots]) {
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      Cell c;
      if (f.shapes[p.shape][i][j] != kProbe || !mapCell(p.x, p.y, p.turn, i, j, c)) continue;
      // The probes of a piece at a wall or on the floor can lie outside the board.
      if (c.row < 0 || c.row >= kRows || c.col < 0 || c.col >= kCols) continue;
      const int16_t other = f.board[c.row][c.col];
      if (other != kEmpty && f.pieces[other].color == kNuisanceColour) out[other] = true;
    }
  }
}

// One wave: the coloured pieces that vanish; 0 when the well is still.
int vanishWave(Field& f) {
  bool out[kSlots] = {};
  int coloured = 0;
  for (int16_t id = 0; id < kSlots; ++id) {
    const Piece& p = f.pieces[id];
    if (p.state == kFree || p.color == kNuisanceColour) continue;
    if (touchesSame(f, p.x, p.y, p.shape, p.turn, p.color) == 0) continue;
    out[id] = true;
    ++coloured;
  }
  for (int16_t id = 0; id < kSlots; ++id) {
    // The colour test keeps a nuisance piece marked in this loop from taking its own neighbours in
    // turn.
    if (out[id] && f.pieces[id].color != kNuisanceColour) takeNuisanceBeside(f, f.pieces[id], out);
  }
  // Freed only after all the marking, so that every piece of the wave is judged by the same well.
  for (int16_t id = 0; id < kSlots; ++id) {
    if (out[id]) f.pieces[id].state = kFree;
  }
  return coloured;
}

int16_t freeSlot(const Field& f) {
  for (int16_t id = 0; id < kSlots; ++id) {
    if (f.pieces[id].state == kFree) return id;
  }
  return -1;
}

}  // namespace

TrialResult tryPlacement(Field& well, const PairSight& pair, Placement target, PairAt from, const Approach& approach) {
  TrialResult r;
  if (target.column < kFirstColumn || target.column > kLastColumn) return r;
  Path path(well, pair.pattern, from, approach);
  if (!path.reaches(target)) return r;
  r.reachable = true;
  int16_t y = path.row();
  while (pairFits(well, pair.pattern, target.turn, target.column, static_cast<int16_t>(y + 1))) ++y;
  r.topOut = y == 0;
  if (r.topOut) return r;
  for (int k = 0; k < 2; ++k) {
    const int16_t id = freeSlot(well);
    if (id < 0) {
      r.topOut = true;
      return r;
    }
    PiecePlace at = placeOf(well, pair.pattern, target.turn, k, target.column, y);
    // Called resting although it may hang: settle lets the two pieces fall apart over a step in
    // the stack.
    well.pieces[id] = Piece{kResting, at.shape, at.turn, pair.colours[k], at.x, at.y, 0};
  }
  settle(well);
  for (int wave = 0;; ++wave) {
    const int pieces = vanishWave(well);
    if (pieces == 0) break;
    // A wave of 4 pieces and then one of 3 give 4 * 1 + 3 * 2 = 10 points. Every wave that gets
    // here has freed a piece, so the loop ends.
    r.points += pieces * (wave + 1);
    r.waves = wave + 1;
    settle(well);
  }
  return r;
}
