#pragma once
// A replay: one game as it was played, from the title tick that started it
// to the lock that ended it, as a small UTF-8 text file close to the demo
// format, one item a line:
//
//   reppora 2                      the game and the version of the format
//   start 10236 26/12/18           draws taken from the generator since
//                                  start-up, and the companion's date
//   carry 1 0 0 1 0 0              dropping removed matchOn busy moveRepeat
//                                  turnRepeat, which a game start leaves as
//                                  the game before left them
//   switches 1 0                   the check marks of おんがく and 音 as the
//                                  game started (1 on, 0 off)
//   entry 345 くぬ                 the final score and the name entered
//   1 down space                   key pressed before game tick T runs
//   40 up space                    key released
//   300 menu pause                 a click on the menu item pause
//   420 menu bgm                   a click on おんがく
//   500 menu sound                 a click on 音
//   6006 end                       the tick on which the game ended
//
// Game tick 1 is the title tick on which the space bar started the game;
// every key is up before it. Events are in tick order and a line starting
// with # is a comment. In version 2 the end line is the last event.
//
// Version 3 is version 2 with clicks on おんがく and 音 after the end line:
// they came on the game-over screen, which a replay shows too. A file is
// written as version 3 only when it has such clicks, so that every other
// file stays readable by the games that read version 2.
//
// Version 1 is the same without the switches line and the clicks on おんがく
// and 音: such a game is watched with the switches the viewer has.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tick_input.h"
#include "game/input_track.h"

// Raise it with any change of the format, or of the rules, the random draws
// or the companion that would make an older replay play out differently.
// Files of other versions than these are refused rather than shown wrong.
inline constexpr int kReplayVersion = 3;
inline constexpr int kReplayVersionEndingAtTheEnd = 2;
inline constexpr int kReplayVersionWithoutSwitches = 1;

// Bounds on what a replay file may say, each far beyond what a game can
// produce (a tick is 16 ms, so 2^40 ticks is over five hundred years, and a
// tick takes a handful of draws at most) and far from overflowing the
// counters they are added to.
inline constexpr long kMaxReplayTick = 1L << 40;
inline constexpr long kMaxReplayDraws = 1L << 48;

// The state fields that a game start takes over from the game before: four
// flags, written 0 or 1, and the two key repeat counts, which stop at 3.
inline constexpr int16_t kMaxRepeatCount = 3;
struct CarriedState {
  bool dropping = false;
  bool removed = false;
  bool matchOn = false;
  bool busy = false;
  int16_t moveRepeat = 0;
  int16_t turnRepeat = 0;
};

// The check marks of the menu items おんがく (bgm) and 音 (sound).
struct ReplaySwitches {
  bool bgm = true;
  bool sound = true;
};

struct Replay {
  long draws = 0;
  std::string date;  // yy/mm/dd
  CarriedState carried;
  // As the game started; none in a file of version 1.
  std::optional<ReplaySwitches> switches;
  int16_t score = 0;
  std::string name;
  std::vector<InputChange> events;  // in tick order; clicks on the game-over screen after endTick
  long endTick = 0;
};

struct ReplayParseResult {
  Replay replay;
  std::string error;  // "line N: ..." when the text is refused
  bool ok() const { return error.empty(); }
};

ReplayParseResult parseReplay(std::string_view text);

// What a reading keeps of the events: all of them, or none, each checked
// all the same (a file is sound only if every line is).
enum class ReplayEvents { Kept, CheckedOnly };

// A replay's text read a block at a time, as it comes from its file, so that
// a long game's file is never held whole: the same replay, or the same
// error, as parseReplay of the whole text.
class ReplayReader {
 public:
  explicit ReplayReader(ReplayEvents events = ReplayEvents::Kept);
  ~ReplayReader();
  ReplayReader(const ReplayReader&) = delete;
  ReplayReader& operator=(const ReplayReader&) = delete;

  // The next block of the text; false once the text is refused, when the
  // rest need not be read.
  bool take(std::string_view block);
  ReplayParseResult finish();

 private:
  class Parser;
  void line(std::string_view text);

  std::unique_ptr<Parser> parser_;
  std::string partial_;  // the start of the line the last block ended in
  long lineNo_ = 0;
  std::string error_;
};
std::string formatReplay(const Replay& replay);
