#pragma once
// One run of the real game code, tick by tick, fed with demo events the way
// the game executable feeds a demo: the events of tick T are applied before
// tick T runs, and tick 1 is the first tick. A copy is an independent run
// from the same point, so a plan can be tried on a copy and thrown away.

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/random.h"
#include "harness/demo_script.h"
#include "platform/blank_canvas.h"
#include "platform/plain_host.h"

class Session {
 public:
  Session();
  Session(const Session& other);
  Session& operator=(const Session& other);

  void setDate(std::string date) { host_.date = std::move(date); }
  // Applies one event due before the next tick.
  void apply(const DemoEvent& event);
  // Runs the next tick.
  void step();

  const GameState& state() const { return game_.s; }
  const PlainHost& host() const { return host_; }
  bool holds(Key key) const { return input_.keys.down(key); }
  // The number of ticks run so far: the next tick is tick() + 1.
  long tick() const { return tick_; }
  // The largest `chain` seen after any tick so far.
  int16_t maxChain() const { return maxChain_; }
  // Values taken from the random generator since start-up.
  long draws() const { return rnd_.draws(); }

 private:
  PlainHost host_;
  TickInput input_;
  LcgRandom rnd_;
  BlankCanvas canvas_;
  Game game_;
  long tick_ = 0;
  int16_t maxChain_ = 0;
};
