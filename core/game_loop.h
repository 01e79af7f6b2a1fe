#pragma once
// The tick driver as a watched replay needs it: one tick of a game, and a
// click on its pause item. The shell owns the driver and hands it down, so
// that the replays run a game of their own without reaching up for it.

struct Game;

struct GameLoop {
  void (*tick)(Game& g);
  void (*clickPause)(Game& g);
};
