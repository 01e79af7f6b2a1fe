#pragma once
// A placement tried on a copy of the well as a player pictures it: the pair
// dropped straight down at its pose and column, its pieces and everything
// left hanging fallen, and every wave of pieces touching their own colour
// taken out (with the nuisance pieces beside them) until the well is still.

#include <cstdint>

#include "core/field.h"
#include "opponent/sight.h"

struct Placement {
  int16_t turn = 0;
  int16_t column = 0;
};

// How the pair is brought there: the ticks before the first press, the
// ticks from one press to the next, and the ticks the pair takes to fall a
// row meanwhile; it is turned first, then moved.
struct Approach {
  int firstPress = 0;
  int pressGap = 1;
  int ticksPerRow = 1;
};

struct TrialResult {
  bool reachable = false;  // the pair gets there from where it is
  bool topOut = false;     // the pair would lock without falling a row
  int points = 0;          // pieces of a colour taken out, each worth its wave + 1
  int waves = 0;
};

// Where the pair stands, in which pose.
struct PairAt {
  int16_t x = 0;
  int16_t y = 0;
  int16_t turn = 0;
};

// Plays the pair at the placement on `well` (changed in place), from where
// it stands, falling while it is brought there.
TrialResult tryPlacement(Field& well, const PairSight& pair, Placement target, PairAt from, const Approach& approach);
