#pragma once
// The `Timer` event of `Timer1`: one step of the current screen mode.

struct Game;

void runTick(Game& g);

// The steps of each mode, exposed for tests.
void titleTick(Game& g);
void startGame(Game& g);
void playTick(Game& g);
void gameOverTick(Game& g);
void rankingTick(Game& g);
