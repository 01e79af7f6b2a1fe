#pragma once
// Chooses where each pair goes: every pose and column is tried on a copy of
// the game with the keys a player would press, played until the field has
// settled, and scored; the known next pair is looked ahead one step. A pair
// is either dropped to its lock with the down arrow, or let go a couple of
// rows above its landing place so that gravity and the grace delay before
// the lock take it down, perhaps with one last step or turn in that delay.

#include <cstdint>
#include <vector>

#include "harness/demo_script.h"
#include "tools/autoplay/session.h"

// How a pair that has its pose and column is brought to its lock.
enum class Landing : int8_t {
  Drop,    // the down arrow held until the lock
  Settle,  // the down arrow let go above the landing place; the delay runs out
  Tuck,    // as Settle, with one press of `tuck` in the delay
};

struct Placement {
  int16_t turn = 0;    // the pair's pose, pairTurn, when it lands
  int16_t column = 0;  // the pair's anchor column, pairX, when it lands
  Landing landing = Landing::Drop;
  Key tuck = Key::Space;  // Left, Right or Space (a turn) for Landing::Tuck
};

// A placement played out: the key events from the first control tick on, and
// the game once control of the next pair begins or the game has ended.
struct Outcome {
  Placement target;
  std::vector<DemoEvent> events;
  Session after;
  int16_t gained = 0;      // points scored by the pair and what it set off
  int turns = 0;           // presses of the space bar
  int taps = 0;            // presses of the arrows left and right
  bool graceLock = false;  // the pair locked when the delay ran out, no drop key
  bool tucked = false;     // the tuck was made in the delay and moved the pair
};

// Plays the placement from a game whose pair has just come under control.
// False when the pair did not land at the planned pose and column (lock
// there, unless tucked), the tuck did not move it, or the game's fatal-error
// box was reached.
bool playPlacement(const Session& from, Placement target, Outcome& out);

// Every placement of the controlled pair with this landing that plays as
// planned; for Landing::Tuck every tuck is tried.
std::vector<Outcome> reachablePlacements(const Session& from, Landing landing);

// What the placements are chosen for: points, or as many pieces in the well
// as it can hold, none of them cleared (a well packed to its top).
enum class Goal : int8_t { Points, Packing };
void setGoal(Goal goal);

// The best placement with this landing for the pair that has just come under
// control; false when none plays as planned.
bool choosePlacement(const Session& from, Landing landing, Outcome& best);
