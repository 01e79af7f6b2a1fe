#pragma once
// Chooses where each pair goes: every pose and column is tried on a copy of
// the game with the keys a player would press, played until the field has
// settled, and scored; the known next pair is looked ahead one step.

#include <cstdint>
#include <vector>

#include "shell/demo_script.h"
#include "tools/autoplay/session.h"

struct Placement {
  int16_t turn = 0;    // the pair's pose, pairTurn
  int16_t column = 0;  // the pair's anchor column, pairX
};

// A placement played out: the key events from the first control tick on, and
// the game once control of the next pair begins or the game has ended.
struct Outcome {
  Placement target;
  std::vector<DemoEvent> events;
  Session after;
  int16_t gained = 0;  // points scored by the pair and what it set off
  int turns = 0;       // presses of the space bar
  int taps = 0;        // presses of the arrows left and right
};

// Plays the placement from a game whose pair has just come under control.
// False when the pair did not lock at the planned pose and column, or the
// game's fatal-error box was reached.
bool playPlacement(const Session& from, Placement target, Outcome& out);

// Every placement of the controlled pair that plays as planned.
std::vector<Outcome> reachablePlacements(const Session& from);

// The best placement for the pair that has just come under control; false
// when none plays as planned.
bool choosePlacement(const Session& from, Outcome& best);
