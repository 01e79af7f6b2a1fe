#pragma once
// The one table of the piece sprites: the thirteen images on the sheets, each
// with its cells, and which image each shape and orientation shows, placed
// how far from its anchor cell. The drawing code, the art tool that paints
// the sheets and the tests all read it.

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int kSpriteCell = 12;  // a board cell's side in pixels

// One image: the top-left corner of its rectangle on the sheets and its
// cells, one string a row ('X' covered), the rows after the last empty.
struct SpriteImage {
  int16_t left, top;
  std::array<std::string_view, 4> rows;

  constexpr int rowCount() const {
    int n = 0;
    while (n < 4 && !rows[n].empty()) ++n;
    return n;
  }
  constexpr int cols() const { return static_cast<int>(rows[0].size()); }
  constexpr int width() const { return kSpriteCell * cols(); }
  constexpr int height() const { return kSpriteCell * rowCount(); }
  constexpr bool covered(int col, int row) const {
    return row >= 0 && row < rowCount() && col >= 0 && col < cols() && rows[row][col] == 'X';
  }
  // A pixel of the sheets inside the rectangle; inside a covered cell.
  constexpr bool contains(int x, int y) const {
    return x >= left && y >= top && x < left + width() && y < top + height();
  }
  constexpr bool covers(int x, int y) const {
    return contains(x, y) && covered((x - left) / kSpriteCell, (y - top) / kSpriteCell);
  }
};

inline constexpr int kSpriteImageCount = 13;
inline constexpr std::array<SpriteImage, kSpriteImageCount> kSpriteImages = {{
    {0, 0, {"X", "X", "X", "X"}},  // I standing
    {12, 0, {"XXXX"}},             // I lying
    {12, 12, {"X.", "XX", ".X"}},  // S standing
    {0, 48, {".XX", "XX."}},       // S lying
    {36, 12, {"X.", "XX", "X."}},  // T, bump to the right
    {60, 0, {"XXX", ".X."}},       // T, bump downwards
    {96, 0, {".X", "XX", ".X"}},   // T, bump to the left
    {60, 24, {".X.", "XXX"}},      // T, bump upwards
    {36, 48, {"XX", ".X", ".X"}},  // L, top row of two, tail down the right
    {60, 72, {"..X", "XXX"}},      // L, bottom row of three, cell above its right end
    {96, 36, {"X.", "X.", "XX"}},  // L, left column of three, foot to the right
    {60, 48, {"XXX", "X.."}},      // L, top row of three, cell below its left end
    {96, 72, {"XX", "XX"}},        // O
}};

// The image a shape and orientation shows, and the pixels added to its
// anchor cell's canvas position.
struct SpritePlacement {
  int8_t image;
  int16_t offsetX, offsetY;
};

// Shapes 0 to 3 (I, S, T, L) in their four orientations; the O, shape 4,
// looks the same in every one.
inline constexpr SpritePlacement kSpritePlacements[4][4] = {
    {{0, 0, -12}, {1, -12, 0}, {0, 12, -12}, {1, -12, 12}},
    {{2, 0, -12}, {3, 0, 0}, {2, 0, 0}, {3, -12, 0}},
    {{4, 0, -12}, {5, 0, 0}, {6, 0, 0}, {7, -12, 0}},
    {{8, 0, 0}, {9, -12, 0}, {10, 0, -12}, {11, 0, 0}},
};
inline constexpr SpritePlacement kSquarePlacement = {12, 0, 0};
