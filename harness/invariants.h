#pragma once
// The checks of --check-invariants: after a tick, the live list, the piece
// table and the board agree with each other, and every field of the game
// state lies in the range it can take.

#include <cstdint>
#include <set>
#include <string>

struct GameState;

// The colours a piece may have: the pairs' only in the game alone, and the
// nuisance piece's as well in a versus match.
enum class PieceColours : uint8_t { Pairs, PairsAndNuisance };

class InvariantChecker {
 public:
  explicit InvariantChecker(PieceColours colours = PieceColours::Pairs) : colours_(colours) {}

  // The first broken rule, in words; "" while every rule holds.
  std::string check(const GameState& s);

 private:
  // Until its first game starts a game's table and list are the zeros of
  // start-up, which form no list yet. The live game and a watched replay's
  // each start so, and either may be on screen first.
  std::set<const GameState*> started_;
  PieceColours colours_;
};
