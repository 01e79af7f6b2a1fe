/*
 * Holds the fixed game data and copies it into the field, where the placement code reads the
 * shapes. speedIndex stands apart: it only does the rounding and touches no table.
 */
#include "field/tables.h"

#include <cstring>

#include "core/field.h"

namespace {

// Codes of each shape's 6 x 6 grid, row by row: 1 solid, 2 contact probe.
constexpr int16_t kShapeCells[5][6][6] = {
    {{0, 0, 2, 0, 0, 0}, {0, 2, 1, 2, 0, 0}, {0, 2, 1, 2, 0, 0}, {0, 2, 1, 2, 0, 0}, {0, 2, 1, 2, 0, 0}, {0, 0, 2, 0, 0, 0}},
    {{0, 0, 2, 0, 0, 0}, {0, 2, 1, 2, 0, 0}, {0, 2, 1, 1, 2, 0}, {0, 0, 2, 1, 2, 0}, {0, 0, 0, 2, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {{0, 0, 2, 0, 0, 0}, {0, 2, 1, 2, 0, 0}, {0, 2, 1, 1, 2, 0}, {0, 2, 1, 2, 0, 0}, {0, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    {{0, 0, 0, 0, 0, 0}, {0, 0, 2, 2, 0, 0}, {0, 2, 1, 1, 2, 0}, {0, 0, 2, 1, 2, 0}, {0, 0, 2, 1, 2, 0}, {0, 0, 0, 2, 0, 0}},
    {{0, 0, 0, 0, 0, 0}, {0, 0, 2, 2, 0, 0}, {0, 2, 1, 1, 2, 0}, {0, 2, 1, 1, 2, 0}, {0, 0, 2, 2, 0, 0}, {0, 0, 0, 0, 0, 0}},
};

// One pose written flat, x before y and piece 0 before piece 1; initPatterns spreads it into the
// arrays indexed by piece.
struct PoseRow {
  int16_t dx0, dy0, dx1, dy1;
};

// Offsets of piece 0 and piece 1 from the pair's anchor in poses 0..3; each
// piece's own orientation is the pose number.
constexpr PoseRow kPoses[4][4] = {
    {{-1, -2, 0, -3}, {-1, -2, 0, -1}, {-1, -2, -2, -1}, {-1, -2, -2, -3}},
    {{-1, -2, 0, -3}, {-1, -3, 0, -2}, {0, -3, -1, -2}, {0, -2, -1, -3}},
    {{0, -1, -2, -2}, {-1, 0, 0, -2}, {-2, -1, 0, 0}, {-1, -2, -2, 0}},
    {{0, -3, -1, -2}, {0, -1, -1, -2}, {-2, -1, -1, -2}, {-2, -3, -1, -2}},
};

// Row p gives the kinds of piece 0 and piece 1 in pattern p, and belongs with row p of kPoses.
constexpr int16_t kKinds[4][2] = {{0, 4}, {1, 3}, {2, 3}, {3, 4}};

// The values do not fall steadily: 10, 8, 5 is followed by 9. The order therefore matters as much
// as the values.
constexpr int16_t kSpeeds[kSpeedCount] = {10, 8, 5, 9, 6, 3, 8, 5, 2, 7, 4, 1, 6, 3, 1, 5, 2, 0,
                                          7,  1, 1, 5, 5, 2, 0, 3, 2, 1, 2, 1, 0, 2, 1, 0, 0, 0};

}  // namespace

// Clears the whole array first, so that room beyond these five grids would read as empty. The raw
// copy needs the field's grids to be 6 x 6 int16_t as well.
void fillShapes(Field& f) {
  std::memset(f.shapes, 0, sizeof f.shapes);
  std::memcpy(f.shapes, kShapeCells, sizeof kShapeCells);
}

// Both pieces turn together with the pair, hence the same k for each.
void initPatterns(Field& f) {
  for (int p = 0; p < 4; ++p) {
    PairPattern& pattern = f.patterns[p];
    pattern.kinds[0] = kKinds[p][0];
    pattern.kinds[1] = kKinds[p][1];
    for (int16_t k = 0; k < 4; ++k) {
      PairPose& pose = pattern.poses[k];
      const PoseRow& row = kPoses[p][k];
      pose.dx[0] = row.dx0;
      pose.dy[0] = row.dy0;
      pose.dx[1] = row.dx1;
      pose.dy[1] = row.dy1;
      pose.turn[0] = k;
      pose.turn[1] = k;
    }
  }
}

void initSpeeds(Field& f) {
  std::memcpy(f.speeds, kSpeeds, sizeof kSpeeds);
}

// Expects zero or more. 25 gives 2 rest 5 and stays 2, as 2 is even; 35 gives 3 rest 5 and becomes
// 4; 26 becomes 3. The result is not limited to the size of any table.
int16_t speedIndex(int16_t cleared) {
  int16_t whole = cleared / 10;
  int16_t rest = cleared % 10;
  if (rest > 5 || (rest == 5 && whole % 2 == 1)) ++whole;
  return whole;
}
