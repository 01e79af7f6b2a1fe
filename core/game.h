#pragma once
// What every step of the game works with: the state, the keys the running
// tick found held, the ports to the world outside, the random generator and
// the canvas. Tests build one from fakes.

#include "core/game_state.h"
#include "core/host.h"
#include "core/tick_input.h"

class Random;
class Canvas;

struct Game {
  GameState s;
  HeldKeys keys;
  MenuMarks& marks;
  MusicTimer& musicTimer;
  NameEntry& nameEntry;
  SoundOutput& sound;
  Screen& screen;
  Calendar& calendar;
  FatalBox& fatalBox;
  Random& rnd;
  // Where the pairs' colours and patterns are drawn: `rnd` itself, except in
  // a match, where both wells deal the same pairs from generators of their
  // own while the companion draws from `rnd`.
  Random& pairs;
  Canvas& canvas;

  Game(Ports p, Random& r, Canvas& c) : Game(p, r, r, c) {}
  Game(Ports p, Random& r, Random& deal, Canvas& c)
      : marks(p.marks),
        musicTimer(p.musicTimer),
        nameEntry(p.nameEntry),
        sound(p.sound),
        screen(p.screen),
        calendar(p.calendar),
        fatalBox(p.fatalBox),
        rnd(r),
        pairs(deal),
        canvas(c) {}
};
