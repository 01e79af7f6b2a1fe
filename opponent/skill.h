#pragma once
// The three strengths of the computer opponent and what makes them differ:
// how far it looks, how soon and how fast it presses, how often it errs, and
// how soon it drops a pair that is in place.

#include <cstdint>

#include "opponent/well_score.h"

enum class Strength : uint8_t { Easy, Normal, Hard };

struct Skill {
  int beam;           // placements of the falling pair looked at with the next pair (0: none)
  int trialsPerTick;  // placements tried on one tick
  int reactionTicks;  // ticks from a new pair's arrival to the first press
  int pressGap;       // ticks from one press to the next: one held, the rest let go
  int errorPerMille;  // how often a worse placement is taken
  int errorSpread;    // among how many of the best
  bool holdsToMove;   // holds an arrow for a move of two columns or more, as the key repeat allows
  int dropWait;       // ticks the pair is left to fall at its place before the down arrow is held
  // The down arrow is held only while the entry columns stand lower than
  // this many rows; above, the pair falls on its own (kAlwaysDrops: no limit).
  int dropBelowEntry;
  WellWeights look = {};  // how it judges a still well
};

inline constexpr int kAlwaysDrops = 1000;

Skill skillOf(Strength strength);
