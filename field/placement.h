#pragma once
// How a piece's shape is laid onto the board, and the three tests built on it.

#include <cstdint>

struct Field;

struct Cell {
  int16_t row;
  int16_t col;
};

// The board cell under grid cell (i, j) of a shape for a piece anchored at
// (x, y) with orientation turn; each step of turn is a quarter turn clockwise.
// False for an orientation outside 0..3, which covers nothing.
bool mapCell(int16_t x, int16_t y, int16_t turn, int i, int j, Cell& out);

// 0 when the piece fits at the place, 1 when it is blocked.
int16_t hitTest(const Field& f, int16_t x, int16_t y, int16_t shape, int16_t turn);
// Writes id into the board cells of the piece's solid cells inside the well.
void stampPiece(Field& f, int16_t x, int16_t y, int16_t shape, int16_t turn, int16_t id);
// 1 when a probe cell of the piece holds a piece of that colour, else 0.
int16_t touchesSame(const Field& f, int16_t x, int16_t y, int16_t shape, int16_t turn, int16_t color);
