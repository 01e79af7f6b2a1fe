#pragma once
// The controlled pair: parked as the next pair, promoted to the spawn point,
// held until the field is still, steered by the keys and locked.

#include <cstdint>

struct Game;

void firstPair(Game& g);
void spawnPair(Game& g);
void spawnWait(Game& g);
void controlPair(Game& g);
// The move into the game-over screen: the music stops.
void endGame(Game& g);
