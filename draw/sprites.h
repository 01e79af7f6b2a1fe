#pragma once
// The piece sprites: where each shape and orientation sits on the sheets and
// how it is placed over the board cells it covers.

#include <cstdint>

struct Game;

struct SpriteRect {
  int16_t left, top, width, height;  // source rectangle on the sheets
  int16_t offsetX, offsetY;          // added to the anchor's canvas position
};

// The sprite table row of a shape and orientation; 0 x 0 when there is none.
SpriteRect spriteFor(int16_t shape, int16_t turn);

// Canvas position of board cell (row, col): the 12 x 12 square at
// (24 + 12 col, 12 row).
constexpr int cellLeft(int col) { return 24 + 12 * col; }
constexpr int cellTop(int row) { return 12 * row; }

// Draws pieces[id] from its shape, turn, colour and anchor: the mask sheet
// with AND, then the piece's colour sheet with OR.
void drawPiece(Game& g, int16_t id);
