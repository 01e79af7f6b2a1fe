#pragma once
// The `Timer` event of `Timer1`: one step of the current screen mode.

#include "core/game_loop.h"
#include "game/pause.h"

struct Game;

void runTick(Game& g);

// The driver as the replays take it.
inline constexpr GameLoop kTickDriver{runTick, clickPause};

// The steps of each mode, exposed for tests.
void titleTick(Game& g);
void startGame(Game& g);
void playTick(Game& g);
void gameOverTick(Game& g);
void rankingTick(Game& g);
