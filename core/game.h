#pragma once
// What every step of the game works with: the state, the keys the running
// tick found held, the world outside, the random generator and the canvas.
// Tests build one from fakes.

#include "core/game_state.h"
#include "core/tick_input.h"

class Host;
class Random;
class Canvas;

struct Game {
  GameState s;
  HeldKeys keys;
  Host& host;
  Random& rnd;
  // Where the pairs' colours and patterns are drawn: `rnd` itself, except in
  // a match, where both wells deal the same pairs from generators of their
  // own while the companion draws from `rnd`.
  Random& pairs;
  Canvas& canvas;

  Game(Host& h, Random& r, Canvas& c) : host(h), rnd(r), pairs(r), canvas(c) {}
  Game(Host& h, Random& r, Random& p, Canvas& c) : host(h), rnd(r), pairs(p), canvas(c) {}
};
