#pragma once
// The versus frame: two wells side by side, each game drawing its own
// 300 x 240 frame through a WellCanvas, under a band that shows what waits to
// fall into each well; the countdown before a round and the result after it
// are drawn over the wells.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/versus_tally.h"

struct Game;
class Canvas;

inline constexpr int kVersusFrameWidth = 600;
inline constexpr int kVersusFrameHeight = 260;
// Where each well's game frame sits on the versus frame: below the band, the
// left one at 0 and the right one at 300.
inline constexpr int kWellFrameTop = 20;
constexpr int wellFrameLeft(int side) { return 300 * side; }

enum class VersusOutcome : uint8_t { Playing, LeftWins, RightWins, Draw };

struct VersusSideView {
  int pending = 0;        // nuisance pieces waiting to fall into this well
  std::string_view name;  // who plays it
  int wins = 0;           // rounds won in this sitting
};

struct VersusView {
  std::array<VersusSideView, 2> sides;
  int countdown = 0;  // 3, 2, 1 while the round is counted in; 0 once it runs
  VersusOutcome outcome = VersusOutcome::Playing;
  int draws = 0;
  bool paused = false;  // おやすみ stands over both wells
  // On the result screen in the window: every match of this kind so far,
  // counted from the left player's side, and the keys for a rematch and for
  // the title.
  std::optional<VersusCount> record;
};

// The count shown for a countdown of `ticksLeft`, each count `ticksPerCount`
// long: 3, 2, 1, then 0 once the play runs.
int countdownShown(int ticksLeft, int ticksPerCount);

// Draws what the match adds to the games' own drawing: the band, and the
// countdown or the result when there is one. During the countdown the wells
// are drawn afresh (the games do not tick yet), so each game's canvas must be
// its WellCanvas on `frame`.
void drawVersusFrame(Canvas& frame, std::array<Game*, 2> games, const VersusView& view);
