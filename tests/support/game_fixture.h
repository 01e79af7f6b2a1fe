#pragma once
// A whole game on fakes: the host, the real random generator and a canvas
// that only records. Tests place pieces directly in the state and run ticks.

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/random.h"
#include "field/live_list.h"
#include "field/placement.h"
#include "field/tables.h"
#include "game/tick.h"
#include "support/fake_host.h"
#include "support/recording_canvas.h"

class GameFixture : public ::testing::Test {
 protected:
  FakeHost host;
  LcgRandom rnd;
  RecordingCanvas canvas;
  Game g{host, rnd, canvas};
  GameState& s = g.s;
  Field& f = g.s.field;

  void SetUp() override {
    resetField(f);
    initSpeeds(f);
    f.liveCount = 0;
  }

  // A piece resting on the board, stamped in its cells.
  int16_t rest(int16_t shape, int16_t turn, int16_t color, int16_t x, int16_t y) {
    int16_t id = newPiece(f, host, x, y, shape, color, turn);
    stampPiece(f, x, y, shape, turn, id);
    return id;
  }

  // A piece in the falling state, not on the board.
  int16_t falling(int16_t shape, int16_t turn, int16_t color, int16_t x, int16_t y) {
    int16_t id = newPiece(f, host, x, y, shape, color, turn);
    f.pieces[id].state = kFalling;
    return id;
  }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) playTick(g);
  }

  int effectCount(std::string_view file) const {
    int n = 0;
    for (const auto& e : host.effects) n += e == file;
    return n;
  }
};

#include "rules/pair_geometry.h"

// A pair under control at (x, y) in a pose, with a next pair parked beside
// the well; keys decide what happens from here.
class PairFixture : public GameFixture {
 protected:
  void control(int16_t pattern, int16_t x, int16_t y, int16_t pose = 0) {
    s.curPattern = pattern;
    s.nextPattern = 0;
    for (int16_t k = 0; k < 2; ++k) {
      PiecePlace at = pairPiecePlace(g, pattern, pose, k, x, y);
      s.curIds[k] = newPiece(f, host, at.x, at.y, at.shape, k, at.turn);
    }
    for (int16_t k = 0; k < 2; ++k) {
      PiecePlace at = pairPiecePlace(g, 0, 0, k, 16, 19);
      s.nextIds[k] = newPiece(f, host, at.x, at.y, at.shape, static_cast<int16_t>(k + 2), 0);
    }
    s.pairX = x;
    s.pairY = y;
    s.pairTurn = pose;
    s.phase = kControl;
    s.mode = kPlay;
    s.fallRate = 100;
    s.fallWait = 100;
    s.lockArmed = 0;
  }

  void hold(Key key) { g.keys.set(key, true); }
  void block(int row, int col) { f.board[row][col] = 50; }
};
