/*
 * Reads and writes the text of a single game's replay. ReplayReader puts lines together from
 * blocks of any size and hands those with content to its Parser, which checks each against the
 * part of the format due next and fills in the Replay. The version line decides which later lines
 * are allowed. The first error stops the reading and is kept until finish() reports it;
 * parseReplay is the same path with the whole text as one block. formatReplay goes the other way
 * and picks the lowest version that can hold the replay's switches and late clicks.
 */
#include "replays/replay_file.h"

#include <limits>
#include <memory>
#include <optional>
#include <sstream>

#include "replays/script_words.h"

namespace {

// The range is checked before the cast, so 40000 is refused rather than wrapped round to -25536.
std::optional<int16_t> parseInt16(std::string_view word) {
  auto v = parseNumber(word);
  if (!v || *v < std::numeric_limits<int16_t>::min() || *v > std::numeric_limits<int16_t>::max()) return std::nullopt;
  return static_cast<int16_t>(*v);
}

// The parts of the file in the order they must come.
enum class Part { Version, Start, Carry, Switches, Entry, Events, Done };

}  // namespace

// A state machine over the lines: part_ names the line due next and moves on only when that line
// is accepted. Events differ, as they stay in their part until the end line. The two version
// flags, lastTick_ and started_ carry what earlier lines settled into the checks on later ones.
class ReplayReader::Parser {
 public:
  explicit Parser(ReplayEvents events) : keepEvents_(events == ReplayEvents::Kept) {}

  // Returns an error text for the line, or "".
  std::string line(std::string_view text) {
    std::string_view rest = text;
    std::string_view first = nextWord(rest);
    switch (part_) {
      case Part::Version: return version(first, rest);
      case Part::Start: return start(first, rest);
      case Part::Carry: return carry(first, rest);
      case Part::Switches: return switches(first, rest);
      case Part::Entry: return entry(first, rest);
      case Part::Events: return event(first, rest);
      case Part::Done: return afterEnd(first, rest);
    }
    return "";
  }

  // Returns an error text when the file stopped before its end line.
  std::string finish() const {
    if (part_ == Part::Version) return "empty file";
    if (part_ != Part::Done) return "the file ends before its end line";
    return "";
  }

  Replay replay;

 private:
  std::string version(std::string_view first, std::string_view rest) {
    auto v = parseNumber(nextWord(rest));
    if (first != "reppora" || !v || !nextWord(rest).empty()) return "not a replay of this game";
    if (*v < kReplayVersionWithoutSwitches || *v > kReplayVersion) {
      return "made by version " + std::to_string(*v) + " of the game; this is version " +
             std::to_string(kReplayVersion);
    }
    // Version 1 sets neither flag, version 2 only hasSwitches_, and version 3 both.
    hasSwitches_ = *v != kReplayVersionWithoutSwitches;
    clicksAfterEnd_ = *v == kReplayVersion;
    part_ = Part::Start;
    return "";
  }

  std::string start(std::string_view first, std::string_view rest) {
    auto draws = parseNumber(nextWord(rest));
    std::string_view date = nextWord(rest);
    if (first != "start" || !draws || *draws < 0 || !validDate(date) || !nextWord(rest).empty())
      return "expected start DRAWS YY/MM/DD";
    if (*draws > kMaxReplayDraws) return "more draws than a game can take: " + std::to_string(*draws);
    replay.draws = *draws;
    replay.date = date;
    part_ = Part::Carry;
    return "";
  }

  std::string carry(std::string_view first, std::string_view rest) {
    CarriedState& c = replay.carried;
    if (first != "carry") return "expected carry and six numbers";
    // The four flags are read as numbers first, so that a value such as 2 can be refused instead
    // of becoming true. The two repeat counts go straight into the replay and are checked below.
    int16_t flags[4] = {};
    for (int16_t* field : {&flags[0], &flags[1], &flags[2], &flags[3], &c.moveRepeat, &c.turnRepeat}) {
      auto v = parseInt16(nextWord(rest));
      if (!v) return "expected carry and six numbers";
      *field = *v;
    }
    for (int16_t flag : flags)
      if (flag != 0 && flag != 1) return "the first four carried fields are 0 or 1";
    c.dropping = flags[0] == 1;
    c.removed = flags[1] == 1;
    c.matchOn = flags[2] == 1;
    c.busy = flags[3] == 1;
    for (int16_t counter : {c.moveRepeat, c.turnRepeat})
      if (counter < 0 || counter > kMaxRepeatCount) return "the repeat counts are 0 to " + std::to_string(kMaxRepeatCount);
    if (!nextWord(rest).empty()) return "expected carry and six numbers";
    // A version 1 file has no switches line, so its entry line is due at once.
    part_ = hasSwitches_ ? Part::Switches : Part::Entry;
    return "";
  }

  std::string switches(std::string_view first, std::string_view rest) {
    // Two statements fix the order in which the words are taken: bgm first, then sound.
    std::optional<bool> bgm = parseSwitch(nextWord(rest));
    std::optional<bool> sound = parseSwitch(nextWord(rest));
    if (first != "switches" || !bgm || !sound || !nextWord(rest).empty()) return "expected switches and two of 0 or 1";
    replay.switches = ReplaySwitches{*bgm, *sound};
    part_ = Part::Entry;
    return "";
  }

  std::string entry(std::string_view first, std::string_view rest) {
    auto score = parseInt16(nextWord(rest));
    if (first != "entry" || !score) return "expected entry SCORE NAME";
    if (*score < 0) return "a game's score is never negative";
    replay.score = *score;
    // The name is all that is left of the line, so it may hold spaces, and no check for further
    // words follows as it does in the other parts.
    replay.name = rest;
    part_ = Part::Events;
    return "";
  }

  // Returns an error text, or "" with the tick taken.
  std::string eventTick(std::string_view first, long& tick) {
    auto t = parseNumber(first);
    if (!t || *t < 1) return "expected a tick number of 1 or more";
    if (*t > kMaxReplayTick) return "a tick beyond any game's: " + std::to_string(*t);
    if (*t < lastTick_) return "events must be in tick order";
    // lastTick_ is shared by the events, the end line and the clicks after it, so tick order holds
    // across all three.
    tick = lastTick_ = *t;
    return "";
  }

  std::string event(std::string_view first, std::string_view rest) {
    long tick = 0;
    if (std::string why = eventTick(first, tick); !why.empty()) return why;
    std::string_view verb = nextWord(rest);
    std::string_view arg = nextWord(rest);
    if (!nextWord(rest).empty()) return "unknown event";
    // The end line also begins with a tick, so it is picked out here before the rest is read as a
    // change.
    if (verb == "end" && arg.empty()) return end(tick);
    InputChange e;
    e.tick = tick;
    const std::optional<GameClick> click = verb == "menu" ? parseClick(arg) : std::nullopt;
    // In version 1 only pause is a valid click. "menu bgm" there fails this test, is no key verb
    // either, and so ends up as an unknown event.
    if (click && (*click == GameClick::Pause || hasSwitches_)) {
      e = InputChange::clicked(tick, *click);
    } else if (verb == "down" || verb == "up") {
      auto key = parseKey(arg);
      if (!key) return "expected left, right, down or space";
      e.kind = verb == "down" ? InputChange::Down : InputChange::Up;
      e.key = *key;
    } else {
      return "unknown event";
    }
    // Checks the first event alone, before it is stored: "1 down left" is refused as the first
    // event, but may come second.
    if (!started_ && (e.tick != 1 || e.kind != InputChange::Down || e.key != Key::Space))
      return "the game must start with 1 down space";
    started_ = true;
    take(e);
    return "";
  }

  // A click on おんがく or 音 on the game-over screen, after the end tick.
  std::string afterEnd(std::string_view first, std::string_view rest) {
    if (!clicksAfterEnd_) return "nothing may follow the end line";
    long tick = 0;
    if (std::string why = eventTick(first, tick); !why.empty()) return why;
    // The tick must be strictly later: after "6006 end", a click at 6006 is refused and one at
    // 6007 is taken. This lets formatReplay tell from the tick alone on which side of the end line
    // an event belongs.
    if (tick <= replay.endTick) return "a click after the end comes after its tick";
    std::string_view verb = nextWord(rest);
    const std::optional<GameClick> click = verb == "menu" ? parseClick(nextWord(rest)) : std::nullopt;
    if (!click || *click == GameClick::Pause || !nextWord(rest).empty())
      return "only menu bgm and menu sound may follow the end line";
    take(InputChange::clicked(tick, *click));
    return "";
  }

  // Called only after an event has passed its checks, so CheckedOnly refuses the same files as
  // Kept and differs just in leaving events empty.
  void take(const InputChange& e) {
    if (keepEvents_) replay.events.push_back(e);
  }

  std::string end(long tick) {
    // Refuses a game without any event. Since the first event is on tick 1, the end can come on
    // tick 2 at the soonest.
    if (!started_) return "the game must start with 1 down space";
    if (tick < 2) return "the game ends on tick 2 at the earliest";
    replay.endTick = tick;
    part_ = Part::Done;
    return "";
  }

  static std::optional<bool> parseSwitch(std::string_view word) {
    if (word == "1") return true;
    if (word == "0") return false;
    return std::nullopt;
  }

  const bool keepEvents_;
  Part part_ = Part::Version;
  bool started_ = false;  // the first event was read
  bool hasSwitches_ = false;
  bool clicksAfterEnd_ = false;
  long lastTick_ = 0;
};

namespace {

// A name stays on its line: line breaks in it are written as "？".
std::string oneLine(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Each break character is replaced by itself, so "\r\n" gives two marks. Going byte by byte is
    // fine in UTF-8, where neither value occurs inside a longer character.
    if (c == '\r' || c == '\n') out += "？";
    else out += c;
  }
  return out;
}

}  // namespace

ReplayReader::ReplayReader(ReplayEvents events) : parser_(std::make_unique<Parser>(events)) {}

// Defined here because unique_ptr needs the full Parser type to delete it, and the header only
// declares that class.
ReplayReader::~ReplayReader() = default;

// Each line is read as readScriptLines reads the whole text: a line the
// block ends in waits for the rest of it in the next.
bool ReplayReader::take(std::string_view block) {
  while (error_.empty() && !block.empty()) {
    const size_t end = block.find('\n');
    // No line break is left in the block, so the remainder is kept for later. "40 up sp" followed
    // by "ace\n" is read as the one line "40 up space".
    if (end == std::string_view::npos) {
      partial_.append(block);
      return true;
    }
    if (partial_.empty()) {
      line(block.substr(0, end));
    } else {
      partial_.append(block.substr(0, end));
      line(partial_);
      // Cleared only after line() has returned, since the view passed to it points into partial_.
      partial_.clear();
    }
    block.remove_prefix(end + 1);
  }
  return error_.empty();
}

void ReplayReader::line(std::string_view text) {
  // Counts blank and comment lines too, so that errors name the line's place in the file.
  ++lineNo_;
  // Lets files with "\r\n" line ends read the same as those with "\n". Without it the last word of
  // each line would keep the '\r'.
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (isBlankOrComment(text)) return;
  std::string why = parser_->line(text);
  if (!why.empty()) error_ = "line " + std::to_string(lineNo_) + ": " + why;
}

ReplayParseResult ReplayReader::finish() {
  ReplayParseResult result;
  // A last line without a line break is still waiting in partial_ and is read now. After an
  // earlier error it is left alone, so the first error stands.
  if (error_.empty() && !partial_.empty()) line(partial_);
  if (!error_.empty()) {
    result.error = error_;
    return result;
  }
  result.error = parser_->finish();
  // The replay is moved out of the parser, so finish() is to be called once, after the last block.
  result.replay = std::move(parser_->replay);
  return result;
}

ReplayParseResult parseReplay(std::string_view text) {
  ReplayReader reader;
  // The result of take() can be passed over, as finish() reports the same error.
  reader.take(text);
  return reader.finish();
}

namespace {

void formatEvent(std::ostringstream& out, const InputChange& e) { out << e.tick << ' ' << changeWords(e) << '\n'; }

int formatVersion(const Replay& r) {
  if (!r.switches) return kReplayVersionWithoutSwitches;
  // Events are in tick order, so the last one tells whether any came after the end. With endTick
  // 6006 and a last click at 6100 the version is 3; with a last event at 6006 or before it is 2.
  const bool clicksAfterEnd = !r.events.empty() && r.events.back().tick > r.endTick;
  return clicksAfterEnd ? kReplayVersion : kReplayVersionEndingAtTheEnd;
}

}  // namespace

std::string formatReplay(const Replay& r) {
  std::ostringstream out;
  out << "reppora " << formatVersion(r) << '\n';
  out << "start " << r.draws << ' ' << r.date << '\n';
  const CarriedState& c = r.carried;
  out << "carry " << int{c.dropping} << ' ' << int{c.removed} << ' ' << int{c.matchOn} << ' ' << int{c.busy} << ' ' << c.moveRepeat
      << ' ' << c.turnRepeat << '\n';
  // A stream prints a bool as 1 or 0 unless told otherwise, which are the two words parseSwitch
  // accepts.
  if (r.switches) out << "switches " << r.switches->bgm << ' ' << r.switches->sound << '\n';
  out << "entry " << r.score << ' ' << oneLine(r.name) << '\n';
  // One iterator runs through both loops: the first stops at the first event later than endTick,
  // the end line is written, and the second goes on from there. Events must therefore be in tick
  // order, or some would land on the wrong side of the end line.
  auto e = r.events.begin();
  for (; e != r.events.end() && e->tick <= r.endTick; ++e) formatEvent(out, *e);
  out << r.endTick << " end\n";
  for (; e != r.events.end(); ++e) formatEvent(out, *e);
  return out.str();
}
