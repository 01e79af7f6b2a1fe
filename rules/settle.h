#pragma once
// What happens to pieces after their release: falling, resting, vanishing on
// contact with their own colour, and the board rebuild after a removal.

#include <cstdint>

struct Game;

void restStep(Game& g, int16_t id);
void fallStep(Game& g, int16_t id);
void vanishStep(Game& g, int16_t id);
// Starts the vanishing of a resting piece that touches its own colour.
void contactTest(Game& g, int16_t id);
// The tick after a removal: empties the board so that every resting piece
// checks its support again, and counts the chain wave.
void removalBookkeeping(Game& g);
