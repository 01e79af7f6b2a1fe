#pragma once
// What the title and ranking screens let a window sleep through: the ticks
// to come that would show and sound exactly what the tick before them did.

#include "core/game_state.h"
#include "core/tick_input.h"

// The number of coming ticks, each run with these keys held and no click,
// that present the frame the tick before presented and do nothing else the
// player sees or hears, after a tick of the title or ranking screen that
// left the game at `s`. 0 when the next tick may change something.
int quietTicksAhead(const GameState& s, const HeldKeys& keys);
