#pragma once
// Nuisance pieces in one well: laid above it, and taken along when a piece
// beside them vanishes.

#include <cstdint>

struct Field;
struct Game;

// True when the well is still and its new pair waits to come under control:
// the moment pending nuisance pieces fall in.
bool readyForNuisance(const Game& g);

// Lays up to `count` nuisance pieces above the well, falling, so that the
// new pair waits until they have landed. A slot whose columns are filled up
// near the top is left out, and two places stay free in the piece table for
// the next pair. Returns how many were laid.
int dropNuisance(Game& g, int count);

// A nuisance piece resting beside a piece that began to vanish on this tick
// vanishes with it, blink for blink.
void spreadVanishing(Field& f);
