#pragma once
// What drives the game from a demo, beside the main window that owns it: the
// count of ticks, a demo's events applied before their tick, the ticks'
// time given to Timer2 under a demo, the player's input recorded, the checks and dumps
// after a tick, the timedemo's clock and the end of a run. The window is
// reached only through DemoWindow.

#include <array>
#include <chrono>
#include <functional>
#include <string>

#include "harness/harness.h"
#include "harness/timer2.h"

struct Game;

// The main window as a demo works it: what a player would do, done for
// them, and the window's state that the dumps show.
class DemoWindow {
 public:
  virtual void pressKey(Key key, Player player) = 0;
  virtual void releaseKey(Key key, Player player) = 0;
  virtual void clickMenu(MenuClick click) = 0;
  // Types into the name field and confirms it; false when no dialog is up.
  virtual bool typeName(const std::string& name) = 0;
  // The window's client area, the menu bar not counted.
  virtual void resizeView(int width, int height) = 0;
  virtual void closeWindow() = 0;
  virtual WindowView windowView() const = 0;

 protected:
  ~DemoWindow() = default;
};

class DemoDriver {
 public:
  static constexpr int kTickMs = 16;  // Timer1

  DemoDriver(Harness& harness, DemoWindow& window, Timer2& timer2)
      : harness_(harness), window_(window), timer2_(timer2) {}

  // The tick running, or the next one between ticks.
  long currentTick() const { return currentTick_; }
  // The ticks run since start-up.
  long ticks() const { return ticks_; }
  bool ending() const { return ending_; }

  // Starts the next tick: under a demo, Timer2's share of its time (a firing
  // restarts the music of the game on screen), then the
  // events due before it. False when an event ended the run; the tick does
  // not run then.
  bool beginTick(Game& active);
  // After the tick: the invariants and the dump of the game on screen.
  void checkTick(const GameState& s, long draws);
  // What the window does after the checks still counts for this tick.
  void endTick() { currentTick_ = ticks_ + 1; }
  // True once the demo has nothing more to do or the harness failed.
  bool over() const;

  // A player's action at the current tick, written to the --record file;
  // nothing under a demo, whose input is not the player's.
  void record(DemoEvent::Kind kind, Key key = Key::Space, std::string text = {}, int width = 0, int height = 0);
  void record(MenuClick click);
  // A change of a game key. The keys are written as the tick they come
  // before finds them, so a held key's release and press before it (its
  // auto-repeat, as X may send it) leave no line.
  void recordKey(Key key, bool down, Player player = Player::One);

  // Runs `tick` back to back until the run ends, timing the run.
  void runTimed(const std::function<void()>& tick);
  // The end of a run, once: the final dump, the timedemo's figures and the
  // harness's failure. Returns the exit status, 2 when the harness failed.
  int end(const GameState& s, long draws);
  // The same, with the final dump's line made by the caller (a match's).
  int end(const std::string& finalDump);

 private:
  void apply(const DemoEvent& event);
  void write(DemoEvent::Kind kind, long tick, Key key, std::string text = {}, int width = 0, int height = 0,
             Player player = Player::One);
  void flushKeys();

  Harness& harness_;
  DemoWindow& window_;
  Timer2& timer2_;
  long ticks_ = 0;
  long currentTick_ = 1;
  bool ending_ = false;
  std::chrono::steady_clock::time_point timedStart_;
  // Each player's game keys as last told and as last written, by Key, and
  // the tick the changes not yet written count for.
  using KeyFlags = std::array<std::array<bool, kKeyCount>, 2>;
  KeyFlags heldKeys_{};
  KeyFlags writtenKeys_{};
  KeyFlags tapped_{};  // pressed and released since last written up
  long keysTick_ = 0;
};
