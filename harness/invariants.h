#pragma once
// The checks of --check-invariants: after a tick, the live list, the piece
// table and the board agree with each other, and every field of the game
// state lies in the range it can take.

#include <string>

struct GameState;

class InvariantChecker {
 public:
  // The first broken rule, in words; "" while every rule holds.
  std::string check(const GameState& s);

 private:
  // Until the first game starts the table and the list are the zeros of
  // start-up, which form no list yet.
  bool gameStarted_ = false;
};
