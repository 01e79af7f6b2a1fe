#pragma once
// The computer opponent: a player who looks at the game as a player does,
// chooses a placement for each pair and holds the keys that take the pair
// there, one press at a time at a human rate. It is a function of what it
// has seen and of its own generator, so a seed gives the same game again.

#include <cstdint>

#include "core/tick_input.h"
#include "opponent/search.h"
#include "opponent/skill.h"

struct GameState;

class Opponent {
 public:
  Opponent(Strength strength, uint32_t seed);

  // The keys to hold on the next tick, from the game as it stands after the
  // last one; asked once before every tick of play.
  HeldKeys keysFor(const GameState& s);

 private:
  // A pair that does not reach its place after this many presses is
  // dropped where it is.
  static constexpr int kPressLimit = 16;

  void newPair();
  bool plan(const Sight& sight);
  Placement choose();
  HeldKeys press(const Sight& sight);
  uint32_t draw(uint32_t n);

  Skill skill_;
  uint32_t random_;
  Search search_;
  bool pairShown_ = false;
  bool searching_ = false;
  bool planned_ = false;
  Placement target_;
  int16_t searchBoard_[kBoardRows][kBoardCols] = {};
  int ticks_ = 0;  // since the pair arrived
  int gap_ = 0;    // ticks until the next press may be made
  int presses_ = 0;
  bool holding_ = false;  // an arrow held down for a longer move
  int inPlace_ = 0;       // ticks since the pair reached its place
};
