/*
 * Turns the text of a match replay into a MatchReplay and back, with strict checks on the way in.
 * parseMatchReplay cuts the text into lines, skips blank ones and comments, and feeds the others
 * to a Parser, which moves from one Part to the next as each line is accepted. The first refused
 * line ends the reading and its error text goes to the caller. formatMatchReplay writes the same
 * parts in the same order and from the same word tables, so a change of the format has to be made
 * on both sides. The file functions add only the reading and writing of bytes around these two.
 */
#include "replays/match_replay_file.h"

#include <optional>
#include <sstream>

#include "records/safe_file.h"
#include "replays/replay_file.h"
#include "replays/replay_store.h"
#include "replays/script_words.h"

namespace {

// Indexed by side, as MatchReplay's levels and changes are: 0 is the left well, 1 the right.
// event() reads these words and formatMatchReplay writes them.
constexpr std::string_view kSideWords[] = {"left", "right"};

// Shared by Parser::mode and formatMatchReplay, so a mode's word and its count of levels cannot
// differ between reading and writing.
constexpr struct {
  MatchMode mode;
  std::string_view word;
  int levels;  // how many LEVEL words follow
} kModes[] = {{MatchMode::ComputerVsComputer, "computer-vs-computer", 2},
              {MatchMode::Computer, "computer", 1},
              {MatchMode::Two, "two", 0}};

constexpr struct {
  Strength strength;
  std::string_view word;
} kLevels[] = {{Strength::Easy, "easy"}, {Strength::Normal, "normal"}, {Strength::Hard, "hard"}};

std::optional<Strength> parseLevel(std::string_view word) {
  for (const auto& l : kLevels)
    if (l.word == word) return l.strength;
  return std::nullopt;
}

std::string_view levelWord(Strength strength) {
  for (const auto& l : kLevels)
    if (l.strength == strength) return l.word;
  return "";
}

// The parts of the file in the order they must come.
enum class Part { Version, Mode, Seed, Date, Events, Done };

// Reads one line per call and keeps its place in part_. A part moves on only after its whole line
// has passed, so a refused line leaves part_ where it was. The replay is filled in as lines pass
// and is complete only once finish() returns "".
class Parser {
 public:
  // Returns an error text for the line, or "".
  std::string line(std::string_view text) {
    // nextWord takes its word off the front of rest, so each further call gives the word after it,
    // and an empty result means that the line has run out.
    std::string_view rest = text;
    std::string_view first = nextWord(rest);
    switch (part_) {
      case Part::Version: return version(first, rest);
      case Part::Mode: return mode(first, rest);
      case Part::Seed: return seed(first, rest);
      case Part::Date: return date(first, rest);
      case Part::Events: return event(first, rest);
      case Part::Done: return "nothing may follow the end line";
    }
    return "";
  }

  // Catches what no single line can show: a text that stops too early. Text made only of blank
  // lines and comments never leaves Part::Version and so counts as empty.
  std::string finish() const {
    if (part_ == Part::Version) return "empty file";
    if (part_ != Part::Done) return "the file ends before its end line";
    return "";
  }

  MatchReplay replay;

 private:
  std::string version(std::string_view first, std::string_view rest) {
    // The second word is taken only when the first one matches, which leaves the version number as
    // the next word for the line below.
    if (first != "reppora" || nextWord(rest) != "match") return "not a match replay of this game";
    auto v = parseNumber(nextWord(rest));
    if (!v || !nextWord(rest).empty()) return "not a match replay of this game";
    if (*v != kMatchReplayVersion)
      return "made by version " + std::to_string(*v) + " of the match format; this is version " +
             std::to_string(kMatchReplayVersion);
    part_ = Part::Mode;
    return "";
  }

  std::string mode(std::string_view first, std::string_view rest) {
    const std::string usage = "expected mode computer-vs-computer LEVEL LEVEL, computer LEVEL or two";
    if (first != "mode") return usage;
    const std::string_view word = nextWord(rest);
    for (const auto& m : kModes) {
      if (m.word != word) continue;
      replay.mode = m.mode;
      // Against the computer, hers is the right-hand well.
      int side = m.levels == 1 ? 1 : 0;
      // Fills levels from the first computer's side on. "mode computer hard" starts at side 1 and
      // sets levels[1] alone, while levels[0] keeps its default; with two computers the words go
      // to sides 0 and 1; "two" takes no level, so a word after it is refused below.
      for (int i = 0; i < m.levels; ++i, ++side) {
        std::optional<Strength> level = parseLevel(nextWord(rest));
        if (!level) return usage + " (LEVEL easy, normal or hard)";
        replay.levels[side] = *level;
      }
      if (!nextWord(rest).empty()) return usage;
      part_ = Part::Seed;
      return "";
    }
    return usage;
  }

  std::string seed(std::string_view first, std::string_view rest) {
    auto v = parseNumber(nextWord(rest));
    // The test for a missing number stands before *v < 0, since an empty optional must not be
    // read.
    if (first != "seed" || !v || *v < 0 || !nextWord(rest).empty()) return "expected seed and a number of 0 or more";
    if (*v > kMaxReplayDraws) return "a seed beyond any match's: " + std::to_string(*v);
    replay.seed = *v;
    part_ = Part::Date;
    return "";
  }

  std::string date(std::string_view first, std::string_view rest) {
    std::string_view d = nextWord(rest);
    if (first != "date" || !validDate(d) || !nextWord(rest).empty()) return "expected date YY/MM/DD";
    replay.date = d;
    part_ = Part::Events;
    return "";
  }

  std::string event(std::string_view first, std::string_view rest) {
    auto t = parseNumber(first);
    if (!t || *t < 1) return "expected a tick number of 1 or more";
    if (*t > kMaxReplayTick) return "a tick beyond any match's: " + std::to_string(*t);
    // One lastTick_ serves both sides and the end line. Equal ticks pass, so 185 left may be
    // followed by 185 right, but not by 184 of either side. As the end line is checked here too,
    // endTick is never below the tick of a change.
    if (*t < lastTick_) return "events must be in tick order";
    lastTick_ = *t;
    const std::string_view sideWord = nextWord(rest);
    if (sideWord == "end" && rest.empty()) {
      replay.endTick = *t;
      part_ = Part::Done;
      return "";
    }
    // -1 stands for a word that is neither side, and must be turned away before side is used as an
    // index.
    const int side = sideWord == kSideWords[0] ? 0 : sideWord == kSideWords[1] ? 1 : -1;
    if (side < 0) return "expected left, right or end after the tick";
    std::optional<InputChange> change = parseChange(*t, rest);
    if (!change) return "expected down KEY, up KEY or menu ITEM (pause, bgm or sound)";
    // Ticks never fall over the whole file, so appending keeps each side's own list in tick order,
    // which the merge in formatMatchReplay relies on.
    replay.changes[side].push_back(*change);
    return "";
  }

  // Takes both words first and refuses a third, so the menu and key forms share one check for
  // leftovers. The caller makes one error text out of every nullopt.
  static std::optional<InputChange> parseChange(long tick, std::string_view rest) {
    const std::string_view verb = nextWord(rest);
    const std::string_view arg = nextWord(rest);
    if (!nextWord(rest).empty()) return std::nullopt;
    if (verb == "menu") {
      std::optional<GameClick> click = parseClick(arg);
      if (!click) return std::nullopt;
      return InputChange::clicked(tick, *click);
    }
    std::optional<Key> key = parseKey(arg);
    if (!key || (verb != "down" && verb != "up")) return std::nullopt;
    return InputChange{tick, verb == "down" ? InputChange::Down : InputChange::Up, *key};
  }

  Part part_ = Part::Version;
  long lastTick_ = 0;
};

}  // namespace

bool isMatchReplay(std::string_view text) {
  while (!text.empty()) {
    std::string_view line = nextLine(text);
    if (isBlankOrComment(line)) continue;
    // The && makes the left call run first, so the two calls read the first and the second word of
    // the line. The loop ends here at the first line with content, whatever follows it.
    return nextWord(line) == "reppora" && nextWord(line) == "match";
  }
  return false;
}

MatchReplayParse parseMatchReplay(std::string_view text) {
  MatchReplayParse result;
  Parser parser;
  long lineNo = 0;
  while (!text.empty()) {
    // Blank and comment lines are counted before they are skipped, so the number in an error is
    // the line's place in the whole text.
    ++lineNo;
    std::string_view line = nextLine(text);
    if (isBlankOrComment(line)) continue;
    std::string why = parser.line(line);
    if (!why.empty()) {
      result.error = "line " + std::to_string(lineNo) + ": " + why;
      return result;
    }
  }
  // An early end is reported without a line number, and the replay beside it holds whatever was
  // read so far. Callers must check ok() before using it.
  result.error = parser.finish();
  result.replay = std::move(parser.replay);
  return result;
}

// Expects each side's changes in tick order and none later than endTick; otherwise
// parseMatchReplay refuses the text written here.
std::string formatMatchReplay(const MatchReplay& r) {
  std::ostringstream out;
  out << "reppora match " << kMatchReplayVersion << '\n';
  for (const auto& m : kModes) {
    if (m.mode != r.mode) continue;
    out << "mode " << m.word;
    for (int side = m.levels == 1 ? 1 : 0, i = 0; i < m.levels; ++i, ++side) out << ' ' << levelWord(r.levels[side]);
    out << '\n';
  }
  out << "seed " << r.seed << '\n';
  out << "date " << r.date << '\n';
  // Both sides' changes merged by tick, the left's first within a tick.
  size_t at[2] = {0, 0};
  // Takes the earlier of the two next changes until both lists are used up. Left changes at 185
  // and 300 with a right one at 190 come out as 185 left, 190 right, 300 left.
  for (;;) {
    const bool leftLeft = at[0] < r.changes[0].size();
    const bool rightLeft = at[1] < r.changes[1].size();
    if (!leftLeft && !rightLeft) break;
    // The bounds are tested before the ticks, so a list that has run out is never indexed. The <=
    // is what gives the left side a shared tick.
    const int side = !rightLeft || (leftLeft && r.changes[0][at[0]].tick <= r.changes[1][at[1]].tick) ? 0 : 1;
    const InputChange& c = r.changes[side][at[side]++];
    out << c.tick << ' ' << kSideWords[side] << ' ' << changeWords(c) << '\n';
  }
  out << r.endTick << " end\n";
  return out.str();
}

MatchReplayParse readMatchReplayFile(const std::filesystem::path& path) {
  FileRead file = readRegularFile(path, kMaxReplayBytes);
  // A file that could not be read hands on the reader's own error text with a default replay, and
  // nothing is parsed.
  if (!file.ok()) {
    MatchReplayParse failed;
    failed.error = file.error;
    return failed;
  }
  return parseMatchReplay(file.bytes);
}

// Reads the file whole, up to the same size limit as a full reading, though the answer depends on
// its first line of content alone.
bool isMatchReplayFile(const std::filesystem::path& path) {
  FileRead file = readRegularFile(path, kMaxReplayBytes);
  return file.ok() && isMatchReplay(file.bytes);
}

std::string writeMatchReplayFile(const std::filesystem::path& path, const MatchReplay& replay) {
  return replaceFile(path, formatMatchReplay(replay), std::nullopt).error;
}

// For a game against the computer only levels[1] counts, as Parser::mode puts her strength there.
// The final nullopt is for a strength outside the three cases.
std::optional<VersusKind> windowKindOf(const MatchReplay& replay) {
  if (replay.mode == MatchMode::Two) return VersusKind::TwoPlayers;
  if (replay.mode == MatchMode::ComputerVsComputer) return std::nullopt;
  switch (replay.levels[1]) {
    case Strength::Easy: return VersusKind::ComputerEasy;
    case Strength::Normal: return VersusKind::ComputerNormal;
    case Strength::Hard: return VersusKind::ComputerHard;
  }
  return std::nullopt;
}
