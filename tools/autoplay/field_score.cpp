/*
 * Walks each column for its height and covered holes, then weighs these into penalties. Penalties
 * are only ever subtracted, so the score is never above zero, and higher is better.
 */
#include "tools/autoplay/field_score.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_state.h"

namespace {

constexpr int kRows = 20;
constexpr int kCols = 10;
// New pairs enter over these columns; a stack there ends the game.
constexpr int kSpawnFirst = 3;
constexpr int kSpawnLast = 6;
constexpr int kSafeSpawnHeight = 10;

constexpr double kHeightWeight = 0.5;
constexpr double kHoleWeight = 3.0;
constexpr double kBumpWeight = 1.0;
constexpr double kDangerWeight = 6.0;

struct Profile {
  int height[kCols] = {};
  int holes = 0;
};

Profile profileOf(const GameState& s) {
  Profile p;
  for (int c = 0; c < kCols; ++c) {
    int top = kRows;
    // Rows run from the top down, so an empty cell met after top is set lies under a piece and
    // counts as a hole.
    for (int r = 0; r < kRows; ++r) {
      if (s.field.board[r][c] == kEmpty) {
        if (top < kRows) ++p.holes;
        continue;
      }
      top = std::min(top, r);
    }
    p.height[c] = kRows - top;
  }
  return p;
}

}  // namespace

double fieldScore(const GameState& s) {
  Profile p = profileOf(s);
  int total = 0;
  int bumps = 0;
  int spawnHeight = 0;
  for (int c = 0; c < kCols; ++c) {
    total += p.height[c];
    if (c > 0) bumps += std::abs(p.height[c] - p.height[c - 1]);
    if (c >= kSpawnFirst && c <= kSpawnLast) spawnHeight = std::max(spawnHeight, p.height[c]);
  }
  // Only the rows above 10 cost, and squared: a spawn height of 13 gives over = 3 and takes off 6
  // * 9 = 54.
  int over = std::max(0, spawnHeight - kSafeSpawnHeight);
  return -kHeightWeight * total - kHoleWeight * p.holes - kBumpWeight * bumps - kDangerWeight * over * over;
}
