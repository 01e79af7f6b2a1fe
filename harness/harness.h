#pragma once
// The demo harness: plays a demo script's events into the game tick by tick,
// records a player's input, and writes the state dumps and the sound log.
// Qt-free; the main window calls it at the points it names.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/demo_script.h"
#include "harness/invariants.h"
#include "harness/options.h"
#include "harness/state_dump.h"

class Harness {
 public:
  explicit Harness(Options options);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Reads the demo file and opens the output files; returns an error text.
  std::string open();

  const Options& options() const { return options_; }
  bool playsDemo() const { return !options_.demoFile().empty(); }
  bool timed() const { return !options_.timedemo.empty(); }
  const DemoScript& script() const { return script_; }

  // The events to apply before the tick runs, in file order.
  std::vector<DemoEvent> eventsBefore(long tick);
  // The tick that the demo's next event comes before, if it has one left.
  std::optional<long> nextEventTick() const;
  // True once the demo has nothing more to do after this tick.
  bool finishedAfter(long tick) const;
  // The tick after which a timedemo stops, or 0 when the demo never ends.
  long lastTick() const { return lastTick_; }

  // A dump after this tick; the final one when no --dump-ticks were given.
  bool wantsDump(long tick) const;
  bool wantsFinalDump() const;
  void writeDump(const std::string& dumpLine);

  void logMusic(long tick, std::string_view command);
  void logEffect(long tick, std::string_view file);
  // The PNG path of the frame of this tick, or "" when it is not wanted.
  std::string framePath(long tick) const;

  void recordDate(const std::string& date);
  void record(const DemoEvent& event);

  // A frame that could not be saved to its path.
  void frameNotSaved(const std::string& path);
  // With --check-invariants, checks the state after the tick.
  void checkAfterTick(long tick, const GameState& s);
  // The same for both wells of a match, whose pieces may be nuisance too.
  void checkMatchAfterTick(long tick, const GameState& left, const GameState& right);
  // Why the run must end now: the first output that could not be written,
  // naming its file, or the first broken invariant with its tick; "" while
  // all is well.
  const std::string& failure() const { return error_; }

 private:
  void flush(std::FILE* f, const std::string& path);

  Options options_;
  DemoScript script_;
  size_t nextEvent_ = 0;
  long lastTick_ = 0;
  bool endEvent_ = false;
  std::FILE* dump_ = nullptr;
  std::FILE* soundLog_ = nullptr;
  std::FILE* record_ = nullptr;
  std::string error_;
  InvariantChecker invariants_;
  InvariantChecker matchInvariants_{PieceColours::PairsAndNuisance};
};
