#pragma once
// The command line of the game executable.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_text.h"
#include "opponent/skill.h"
#include "records/versus_tally.h"

// A list of tick numbers, or every tick.
struct TickList {
  bool all = false;
  std::set<long> ticks;
  bool contains(long tick) const { return all || ticks.count(tick) > 0; }
};

struct Options {
  std::string dir;       // the program's directory; empty: the executable's
  std::string demo;      // input file, played in real time
  std::string timedemo;  // input file, played as fast as possible
  std::string record;
  std::string dump;
  bool dumpTicksGiven = false;
  TickList dumpTicks;
  std::string soundLog;
  std::string frames;
  TickList frameTicks;
  std::string replay;  // a replay file watched first
  // --mode computer-vs-computer: the left and the right player's strength;
  // none: the game alone.
  std::optional<std::array<Strength, 2>> computers;
  // --mode single, computer-LEVEL or two: what the title's start key starts
  // in this run; none: the choice kept in the settings.
  std::optional<PlayMode> mode;
  long seed = 1;  // the match's seed: a count of draws, as a replay's start
  // --language: the run's language. Without it a demo plays in Japanese and
  // the window in the player's own language.
  std::optional<Language> language;
  std::string saveReplay;  // the match written here as a match replay at its end
  bool checkInvariants = false;
  bool help = false;
  bool version = false;

  const std::string& demoFile() const { return timedemo.empty() ? demo : timedemo; }
};

struct OptionsResult {
  Options options;
  std::string error;
  bool ok() const { return error.empty(); }
};

OptionsResult parseOptions(const std::vector<std::string>& args);
// Makes --dir and every harness file and folder absolute against cwd, so that
// they keep naming the same places after the game changes its directory.
void makePathsAbsolute(Options& options, const std::string& cwd);
bool parseTickList(std::string_view text, TickList& out);
extern const char* const kUsage;
