#pragma once
// Where the pieces of a pair stand for a pattern, pose and anchor.

#include <cstdint>

struct Game;

struct PiecePlace {
  int16_t x, y, shape, turn;
};

// Piece k (0 or 1) of a pair of the pattern in the pose at anchor (ax, ay).
PiecePlace pairPiecePlace(const Game& g, int16_t pattern, int16_t pose, int16_t k, int16_t ax, int16_t ay);

// True when both pieces of the pair fit with the pose at that anchor.
bool pairFits(const Game& g, int16_t pattern, int16_t pose, int16_t ax, int16_t ay);

// Gives the piece id the place's anchor, orientation and shape.
void placePiece(Game& g, int16_t id, const PiecePlace& place);
