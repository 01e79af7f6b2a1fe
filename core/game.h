#pragma once
// What every step of the game works with: the state, the world outside, the
// random generator and the canvas. Tests build one from fakes.

#include "core/game_state.h"

class Host;
class Random;
class Canvas;

struct Game {
  GameState s;
  Host& host;
  Random& rnd;
  Canvas& canvas;

  Game(Host& h, Random& r, Canvas& c) : host(h), rnd(r), canvas(c) {}
};
