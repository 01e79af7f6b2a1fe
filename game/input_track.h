#pragma once
// The one machine that records a game's input and plays it back. A game's
// input is its TickInput, tick after tick; what is kept of it is only its
// changes, each by the tick it comes before: a key pressed or let go, a click
// on one of the game's menu items. The recorder turns the ticks' inputs into
// changes; the feed turns changes back into the input of each tick, as a
// watched replay feeds its game the changes of its file. The live game needs
// no feed: the window's key state is its keys as they are held.

#include <vector>

#include "core/tick_input.h"

struct InputChange {
  // Down and Up name a key; the clicks on pause, おんがく and 音 do not.
  enum Kind : int8_t { Down, Up, Pause, Bgm, Sound };
  long tick = 0;
  Kind kind = Down;
  Key key = Key::Space;

  bool isKey() const { return kind == Down || kind == Up; }
  static InputChange clicked(long tick, GameClick click);
  GameClick click() const;
};

// The input the next tick will find: the keys as last changed, and the
// clicks since the tick before.
class InputFeed {
 public:
  void press(Key key) { next_.keys.set(key, true); }
  void release(Key key) { next_.keys.set(key, false); }
  void click(GameClick click) { next_.clicks.push_back(click); }
  void apply(const InputChange& change);
  // Applies the changes that come before `tick`, in their order, from the
  // first not yet applied.
  void applyUpTo(const std::vector<InputChange>& changes, size_t& next, long tick);

  // The tick's input: the clicks go with it, the keys stay held.
  TickInput take();

 private:
  TickInput next_;
};

// Appends to a list of changes what changed from one tick's input to the
// next: the tick's clicks in their order, then the keys that went down or
// up, the turn key first, so that a game's first change is the key that
// started it.
class InputRecorder {
 public:
  // From here on, keys are measured against all keys up.
  void startFromKeysUp() { keys_ = HeldKeys{}; }
  void record(std::vector<InputChange>& into, long tick, const TickInput& input);
  static void recordClicks(std::vector<InputChange>& into, long tick, const std::vector<GameClick>& clicks);
  void recordKeys(std::vector<InputChange>& into, long tick, const HeldKeys& keys);

 private:
  void recordKey(std::vector<InputChange>& into, long tick, const HeldKeys& keys, Key key);

  HeldKeys keys_;
};
