#pragma once
// The colour aid's marks: one small sign per piece colour, stamped on the
// centre of every cell of the marked sheets, so that colours that look alike
// (blue and cyan, the two greens, the three greys) differ in shape as well.
// Each mark is 10 x 10 pixels placed at (1, 1) inside its 12 x 12 cell, with
// strokes two pixels wide or more, so that it still reads when the window
// shows the frame at its first size; it leaves the cell's outer ring of
// pixels (the sprite's rim) alone and keeps off the mark's four corners,
// which a cell at the rounded end of a piece does not cover. 'o' is a mark
// pixel.

#include <array>

namespace colour_marks {

inline constexpr int kOffset = 1;
inline constexpr int kSize = 10;

using Mark = std::array<const char*, kSize>;

inline constexpr std::array<Mark, 10> kMarks = {{
    // 0 red-orange: a triangle
    {"..........", "....oo....", "....oo....", "...oooo...", "...oooo...", "..oooooo..", "..oooooo..",
     ".oooooooo.", ".oooooooo.", ".oooooooo."},
    // 1 blue: a ring
    {"...oooo...", ".oooooooo.", ".oo....oo.", "oo......oo", "oo......oo", "oo......oo", "oo......oo",
     ".oo....oo.", ".oooooooo.", "...oooo..."},
    // 2 bright green: a diagonal cross
    {".o......o.", "ooo....ooo", ".ooo..ooo.", "..oooooo..", "...oooo...", "...oooo...", "..oooooo..",
     ".ooo..ooo.", "ooo....ooo", ".o......o."},
    // 3 yellow-green: a dot
    {"..........", "..........", "...oooo...", "..oooooo..", "..oooooo..", "..oooooo..", "..oooooo..",
     "...oooo...", "..........", ".........."},
    // 4 magenta: an upright cross
    {"....oo....", "....oo....", "....oo....", "....oo....", "oooooooooo", "oooooooooo", "....oo....",
     "....oo....", "....oo....", "....oo...."},
    // 5 cyan: a lying bar
    {"..........", "..........", "..........", "oooooooooo", "oooooooooo", "oooooooooo", "oooooooooo",
     "..........", "..........", ".........."},
    // 6 amber: a diamond
    {"..........", "....oo....", "...oooo...", "..oooooo..", ".oooooooo.", ".oooooooo.", "..oooooo..",
     "...oooo...", "....oo....", ".........."},
    // 7 dark grey: a standing bar
    {"...oooo...", "...oooo...", "...oooo...", "...oooo...", "...oooo...", "...oooo...", "...oooo...",
     "...oooo...", "...oooo...", "...oooo..."},
    // 8 light grey: two dots on a slant
    {".oo.......", "oooo......", "oooo......", ".oo.......", "..........", "..........", ".......oo.",
     "......oooo", "......oooo", ".......oo."},
    // 9 stone grey, the nuisance piece: a hollow square
    {"..........", ".oooooooo.", ".oooooooo.", ".oo....oo.", ".oo....oo.", ".oo....oo.", ".oo....oo.",
     ".oooooooo.", ".oooooooo.", ".........."},
}};

inline bool markPixel(int colour, int x, int y) {
  return x >= 0 && y >= 0 && x < kSize && y < kSize && kMarks[colour][y][x] == 'o';
}

}  // namespace colour_marks
