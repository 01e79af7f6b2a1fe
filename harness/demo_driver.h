#pragma once
// What drives the game from a demo, beside the main window that owns it: the
// count of ticks, a demo's events due before their tick, handed to the window
// to apply, the ticks' time given to Timer2 under a demo, the player's input
// recorded, the checks and dumps after a tick, the timedemo's clock and the
// end of a run.

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "harness/timer2.h"

struct Game;

class DemoDriver {
 public:
  static constexpr int kTickMs = 16;  // Timer1

  // windowView is the window's state that the dumps show.
  DemoDriver(Harness& harness, Timer2& timer2, std::function<WindowView()> windowView)
      : harness_(harness), timer2_(timer2), windowView_(std::move(windowView)) {}

  // The tick running, or the next one between ticks.
  long currentTick() const { return currentTick_; }
  // The ticks run since start-up.
  long ticks() const { return ticks_; }
  bool ending() const { return ending_; }

  // Starts the next tick: under a demo, Timer2's share of its time (a firing
  // restarts the music of the game on screen). Returns the demo's events due
  // before it, in file order, for the window to apply; when one of them ends
  // the run, the tick does not run.
  std::vector<DemoEvent> beginTick(Game& active);
  // Ends the tick, which now counts as run: the invariants and the dump of
  // the game on screen; what the window does after it counts for the next
  // tick. Returns over().
  bool endTick(const GameState& s, long draws);
  // How many of the `quiet` ticks coming next may pass unseen under a demo:
  // none of them may have one of its events due, nor count the time that
  // Timer2 fires with.
  int quietTicksAllowed(int quiet) const;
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
  // Ends a tick of a match: the checks of both wells and the dump line
  // made by the caller. Returns over().
  bool endMatchTick(const GameState& left, const GameState& right, const std::function<std::string()>& dump);

 private:
  void write(DemoEvent::Kind kind, long tick, Key key, std::string text = {}, int width = 0, int height = 0,
             Player player = Player::One);
  void flushKeys();

  Harness& harness_;
  Timer2& timer2_;
  std::function<WindowView()> windowView_;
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
