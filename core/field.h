#pragma once
// The playfield model: the piece table, the live list, the board and the
// constant shape, pair-pattern and speed tables. Plain data; the operations
// live in field/.

#include <cstdint>

inline constexpr int kSlots = 51;      // piece slots and live-list entries
inline constexpr int kBoardRows = 21;  // rows 0..19 are the well, row 20 stays -1
inline constexpr int kBoardCols = 11;  // columns 0..9 are the well, column 10 stays -1
inline constexpr int16_t kEmpty = -1;
inline constexpr int16_t kEndMarker = -1;
inline constexpr int16_t kRemovedEntry = -2;

// A nuisance piece, sent by the other well in a match: a colour that no pair
// is drawn in (pairs take 0..8) and that never vanishes by touching its own.
inline constexpr int16_t kNuisanceColour = 9;

enum PieceState : int16_t { kFree = -1, kResting = 0, kFalling = 1, kVanishing = 2 };

struct Piece {
  int16_t state;
  int16_t shape;
  int16_t turn;
  int16_t color;
  int16_t x;
  int16_t y;
  int16_t blink;
};

// One orientation of a pair: offsets of each piece from the pair's anchor and
// the piece's own orientation. Pieces 0 and 1 are used.
struct PairPose {
  int16_t dx[3];
  int16_t dy[3];
  int16_t turn[3];
};

struct PairPattern {
  PairPose poses[5];  // orientations 0..3; entry 4 stays 0
  int16_t kinds[3];   // shape of piece 0 and piece 1
};

inline constexpr int kShapeCount = 7;  // 0 I, 1 S, 2 T, 3 L, 4 O; 5 and 6 empty
inline constexpr int kPatternCount = 5;
inline constexpr int kSpeedCount = 36;

enum ShapeCell : int16_t { kNothing = 0, kSolid = 1, kProbe = 2 };

struct Field {
  Piece pieces[kSlots];
  int16_t board[kBoardRows][kBoardCols];
  int16_t liveList[kSlots];
  int16_t liveCount;

  int16_t shapes[kShapeCount][6][6];
  PairPattern patterns[kPatternCount];
  int16_t speeds[kSpeedCount];
};
