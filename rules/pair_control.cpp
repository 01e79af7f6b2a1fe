// One tick of player control: sideways moves, the drop key, the turn with its
// two wall kicks, gravity with the grace delay, and the lock.

#include "core/game.h"
#include "core/host.h"
#include "field/live_list.h"
#include "field/placement.h"
#include "field/tables.h"
#include "rules/pair.h"
#include "rules/pair_geometry.h"
#include "sound/sound.h"

namespace {

// The repeat counters are only compared with 0 and 2; every value above 2
// acts alike, so they stop growing at 3 however long a key is held.
constexpr int16_t kRepeatCap = 3;

void countRepeat(int16_t& counter) {
  if (counter < kRepeatCap) ++counter;
}

// A gate is open on the first tick a key is seen and from the fourth on.
bool gateOpen(int16_t counter) { return counter == 0 || counter > 2; }

struct PairIds {
  int16_t a, b;
};

bool pieceFitsAt(const Game& g, int16_t id, int16_t dx) {
  const Piece& p = g.s.field.pieces[id];
  return hitTest(g.s.field, static_cast<int16_t>(p.x + dx), p.y, p.shape, p.turn) == 0;
}

// Sideways moves test the pieces where they stood at the start of the tick.
void sidewaysMove(Game& g, PairIds ids, bool held, int16_t dx) {
  GameState& s = g.s;
  if (!held) return;
  if (!gateOpen(s.moveRepeat)) {
    countRepeat(s.moveRepeat);
    return;
  }
  if (!pieceFitsAt(g, ids.a, dx) || !pieceFitsAt(g, ids.b, dx)) return;
  s.pairX += dx;
  countRepeat(s.moveRepeat);
}

void dropKey(Game& g, bool sidewaysHeld) {
  GameState& s = g.s;
  if (g.keys.down(Key::Down)) {
    if (gateOpen(s.moveRepeat)) {
      s.fallWait = -1;
      s.moveRepeat = 1;
    } else {
      countRepeat(s.moveRepeat);
    }
  }
  if (!sidewaysHeld) s.moveRepeat = 0;
}

// One pose forward, tried in place, then one column left, then one right.
void tryTurn(Game& g) {
  GameState& s = g.s;
  int16_t turn = static_cast<int16_t>((s.pairTurn + 1) % 4);
  for (int16_t dx : {0, -1, 1}) {
    int16_t x = static_cast<int16_t>(s.pairX + dx);
    if (!pairFits(g, s.curPattern, turn, x, s.pairY)) continue;
    s.pairTurn = turn;
    s.pairX = x;
    return;
  }
}

void turnKey(Game& g) {
  GameState& s = g.s;
  if (!g.keys.down(Key::Space)) {
    s.turnRepeat = 0;
    return;
  }
  playEffect(g, kTurnEffect);
  if (!gateOpen(s.turnRepeat)) {
    countRepeat(s.turnRepeat);
    return;
  }
  tryTurn(g);
  s.turnRepeat = 1;
}

// Returns true when the pair locks on this tick.
bool gravity(Game& g) {
  GameState& s = g.s;
  if (s.fallWait >= 0) return false;
  if (pairFits(g, s.curPattern, s.pairTurn, s.pairX, static_cast<int16_t>(s.pairY + 1))) {
    ++s.pairY;
    s.fallWait = s.fallRate;
    s.lockArmed = 0;
    return false;
  }
  if (s.lockArmed == 0) {
    s.fallWait = 10;
    s.lockArmed = 1;
    return false;
  }
  return true;
}

void lockPair(Game& g, PairIds ids) {
  GameState& s = g.s;
  if (s.pairY == 0) endGame(g);
  s.phase = kSpawn;
  s.fallWait = 2;
  s.field.pieces[ids.a].state = kFalling;
  s.field.pieces[ids.b].state = kFalling;
  s.curIds[0] = s.nextIds[0];
  s.curIds[1] = s.nextIds[1];
}

void writeBack(Game& g, PairIds ids) {
  const GameState& s = g.s;
  placePiece(g, ids.a, pairPiecePlace(g, s.curPattern, s.pairTurn, 0, s.pairX, s.pairY));
  placePiece(g, ids.b, pairPiecePlace(g, s.curPattern, s.pairTurn, 1, s.pairX, s.pairY));
}

}  // namespace

void controlPair(Game& g) {
  GameState& s = g.s;
  initPatterns(s.field);
  s.chain = 0;
  const PairIds ids{s.curIds[0], s.curIds[1]};
  s.field.pieces[ids.a].state = kResting;
  s.field.pieces[ids.b].state = kResting;

  const bool left = g.keys.down(Key::Left);
  const bool right = g.keys.down(Key::Right);
  sidewaysMove(g, ids, left, -1);
  sidewaysMove(g, ids, right, 1);
  --s.fallWait;
  dropKey(g, left || right);
  turnKey(g);
  const bool locks = gravity(g);
  if (locks) lockPair(g, ids);
  writeBack(g, ids);
  // Sorting after the write-back keeps a pair turned on its lock tick in the
  // order of the places its pieces really have: lowest first, so the upper
  // piece cannot fall into the lower one's cells.
  if (locks) sortLive(s.field);
}

void endGame(Game& g) {
  stopMusic(g);
  g.s.mode = kGameOver;
}
