#pragma once
// What a player sees of a game, and all that the computer opponent reads:
// the pieces in the well, the falling pair and the next pair beside the
// well, and the level. Nothing of the random generator, of the pairs after
// the next, or of the counters a player cannot see.

#include <cstdint>

#include "core/field.h"

struct GameState;

struct PairSight {
  int16_t pattern = 0;
  int16_t colours[2] = {0, 0};
};

enum class PairShown : uint8_t {
  None,     // between a lock and the next pair
  Waiting,  // at the top, waiting for the well to be still
  Moving,   // falling and steerable
};

struct Sight {
  // The pieces in the well as drawn, with the board rebuilt from the resting
  // ones, and the constant shape and pattern tables.
  Field well{};
  bool wellStill = true;  // no piece of the well falls or blinks
  PairShown pair = PairShown::None;
  int16_t pairX = 0;
  int16_t pairY = 0;
  int16_t pairTurn = 0;
  PairSight current;
  PairSight next;
  int16_t cleared = 0;
  // Ticks the pair takes to fall a row at this level, the down arrow up.
  int ticksPerRow = 1;
};

Sight see(const GameState& s);
