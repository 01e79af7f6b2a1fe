#pragma once
// The colour aid's marks: one small sign per piece colour, stamped on the
// centre of every cell of the marked sheets, so that colours that look alike
// (blue and cyan, the two greens, the two greys) differ in shape as well.
// Each mark is 8 x 8 pixels placed at (2, 2) inside its 12 x 12 cell; 'o' is
// a mark pixel.

#include <array>

namespace colour_marks {

inline constexpr int kOffset = 2;
inline constexpr int kSize = 8;

using Mark = std::array<const char*, kSize>;

inline constexpr std::array<Mark, 9> kMarks = {{
    // 0 red-orange: a triangle
    {"...oo...", "...oo...", "..oooo..", "..oooo..", ".oooooo.", ".oooooo.", "oooooooo", "........"},
    // 1 blue: a ring
    {"..oooo..", ".oooooo.", "oo....oo", "oo....oo", "oo....oo", "oo....oo", ".oooooo.", "..oooo.."},
    // 2 bright green: a diagonal cross
    {"oo....oo", "ooo..ooo", ".oooooo.", "..oooo..", "..oooo..", ".oooooo.", "ooo..ooo", "oo....oo"},
    // 3 yellow-green: a dot
    {"........", "..oooo..", ".oooooo.", ".oooooo.", ".oooooo.", ".oooooo.", "..oooo..", "........"},
    // 4 magenta: an upright cross
    {"...oo...", "...oo...", "...oo...", "oooooooo", "oooooooo", "...oo...", "...oo...", "...oo..."},
    // 5 cyan: a lying bar
    {"........", "........", "........", ".oooooo.", ".oooooo.", "........", "........", "........"},
    // 6 amber: a diamond
    {"...oo...", "..oooo..", ".oooooo.", "oooooooo", "oooooooo", ".oooooo.", "..oooo..", "...oo..."},
    // 7 dark grey: a standing bar
    {"........", "...oo...", "...oo...", "...oo...", "...oo...", "...oo...", "...oo...", "........"},
    // 8 light grey: two dots on a slant
    {"ooo.....", "ooo.....", "ooo.....", "........", "........", ".....ooo", ".....ooo", ".....ooo"},
}};

inline bool markPixel(int colour, int x, int y) {
  return x >= 0 && y >= 0 && x < kSize && y < kSize && kMarks[colour][y][x] == 'o';
}

}  // namespace colour_marks
