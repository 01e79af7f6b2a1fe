/*
 * Judges a still well by its board alone: one pass finds each column's height and covered holes, a
 * second adds up the heights and the steps between neighbours. The weighted sum is negated, so
 * with the default weights an empty well scores 0 and every other less.
 */
#include "opponent/well_score.h"

#include <algorithm>
#include <cstdlib>

#include "core/field.h"

namespace {

constexpr int kRows = 20;
constexpr int kCols = 10;
// New pairs enter over these columns; a stack there ends the game.
constexpr int kSpawnFirst = 3;
constexpr int kSpawnLast = 6;

}  // namespace

int entryHeight(const Field& well) {
  // The first filled row from the top is the highest: row 12 gives 8.
  for (int r = 0; r < kRows; ++r) {
    for (int c = kSpawnFirst; c <= kSpawnLast; ++c) {
      if (well.board[r][c] != kEmpty) return kRows - r;
    }
  }
  return 0;
}

double wellScore(const Field& well, const WellWeights& w) {
  int height[kCols] = {};
  int holes = 0;
  for (int c = 0; c < kCols; ++c) {
    int top = kRows;
    for (int r = 0; r < kRows; ++r) {
      if (well.board[r][c] == kEmpty) {
        if (top < kRows) ++holes;
        continue;
      }
      top = std::min(top, r);
    }
    height[c] = kRows - top;
  }
  int total = 0;
  int bumps = 0;
  for (int c = 0; c < kCols; ++c) {
    total += height[c];
    if (c > 0) bumps += std::abs(height[c] - height[c - 1]);
  }
  const int spawnHeight = entryHeight(well);
  // Squared below: with the default weights, 13 rows over the entry are 3 too many and cost 6 * 3
  // * 3 = 54.
  const int over = std::max(0, spawnHeight - w.safeSpawnHeight);
  return -w.height * total - w.hole * holes - w.bump * bumps - w.danger * over * over;
}
