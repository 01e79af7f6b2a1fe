/*
 * Converts the words of keys, clicks, numbers and dates, and cuts text into lines and words. The
 * splitters move the caller's view forward and return views into the same text, so that text must
 * outlive them.
 */
#include "replays/script_words.h"

#include <charconv>

std::string_view keyName(Key key) {
  for (const KeyEntry& k : kKeys)
    if (k.key == key) return k.word;
  return "";
}

std::optional<Key> parseKey(std::string_view word) {
  for (const KeyEntry& k : kKeys)
    if (k.word == word) return k.key;
  return std::nullopt;
}

namespace {

constexpr struct {
  GameClick click;
  std::string_view word;
} kClickWords[] = {{GameClick::Pause, "pause"}, {GameClick::Bgm, "bgm"}, {GameClick::Sound, "sound"}};

}  // namespace

std::string_view clickWord(GameClick click) {
  for (const auto& c : kClickWords)
    if (c.click == click) return c.word;
  return "";
}

std::optional<GameClick> parseClick(std::string_view word) {
  for (const auto& c : kClickWords)
    if (c.word == word) return c.click;
  return std::nullopt;
}

std::string changeWords(const InputChange& change) {
  switch (change.kind) {
    case InputChange::Down: return "down " + std::string(keyName(change.key));
    case InputChange::Up: return "up " + std::string(keyName(change.key));
    // The three menu kinds share the return below; click() is called for these alone.
    case InputChange::Pause:
    case InputChange::Bgm:
    case InputChange::Sound: break;
  }
  return "menu " + std::string(clickWord(change.click()));
}

// from_chars stops at the first character that does not fit, so the end is checked too: "-5" gives
// -5, while "12x", "+5" and a number too big for long give none.
std::optional<long> parseNumber(std::string_view word) {
  long value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Only the shape is checked: "99/99/99" passes, "1/02/03" does not.
bool validDate(std::string_view d) {
  if (d.size() != 8 || d[2] != '/' || d[5] != '/') return false;
  for (int i : {0, 1, 3, 4, 6, 7}) {
    if (d[i] < '0' || d[i] > '9') return false;
  }
  return true;
}

std::string_view nextWord(std::string_view& rest) {
  size_t start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(start);
  size_t end = rest.find(' ');
  std::string_view word = rest.substr(0, end);
  // Just one blank is dropped: "table 50  A" read twice leaves " A", so a name keeps its own
  // leading blank.
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return word;
}

// A last line without LF is returned whole and leaves the text empty.
std::string_view nextLine(std::string_view& text) {
  size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The view is passed by value, so the caller's line is still whole afterwards.
bool isBlankOrComment(std::string_view line) {
  std::string_view first = nextWord(line);
  return first.empty() || first.front() == '#';
}
