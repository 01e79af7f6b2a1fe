/*
 * Turns demo text into a script of timed events, and single events back into lines of the same
 * format. parseDemo cuts the text into lines, handles date lines itself and passes the others to
 * parseEventLine, which leaves menu items to parseMenuClick. Errors travel upwards as texts, with
 * "" for success; parseDemo puts the line number in front and stops at the first one. kWindowItems
 * serves both parsing and formatting, so a word changed there changes in both.
 */
#include "harness/demo_script.h"

#include <sstream>

#include "core/game_state.h"

#include "replays/script_words.h"

namespace {

// The window's own items; the game's are clicks, in the words both formats
// share.
constexpr struct {
  std::string_view word;
  MenuItem item;
} kWindowItems[] = {
    {"aid", MenuItem::ColourAid},
    {"replay", MenuItem::Replay},
};

std::optional<MenuItem> parseMenuItem(std::string_view word) {
  if (std::optional<GameClick> click = parseClick(word)) return menuItemOf(*click);
  for (const auto& w : kWindowItems)
    if (w.word == word) return w.item;
  return std::nullopt;
}


// The replay item names its entry by rank, counted from 1.
std::string parseMenuClick(std::string_view rest, MenuClick& click) {
  auto item = parseMenuItem(nextWord(rest));
  if (!item) return "expected pause, bgm, sound, aid or replay N";
  click.item = *item;
  if (*item == MenuItem::Replay) {
    auto rank = parseNumber(nextWord(rest));
    // The range is tested on the wide number before the cast below: "replay 1" stores 0, "replay
    // 10" stores 9, and "replay 0" or a further word is refused.
    if (!rank || *rank < 1 || *rank > kRanks || !nextWord(rest).empty()) return "expected replay and a rank from 1 to 10";
    click.rank = static_cast<int>(*rank) - 1;
    return "";
  }
  if (!nextWord(rest).empty()) return "expected pause, bgm, sound, aid or replay N";
  return "";
}

// The harness counts ticks in a long; a demo's ticks stay far below its
// limit so that the count after the last one is still a tick (about a year
// at 60 ticks a second).
constexpr long kMaxTick = 2147483647;
// A window side no window system can exceed (X11's limit).
constexpr long kMaxSide = 32767;

// Parses "T verb args" into an event; returns an error text or "".
std::string parseEventLine(std::string_view line, DemoEvent& e) {
  std::string_view rest = line;
  auto tick = parseNumber(nextWord(rest));
  if (!tick || *tick < 1 || *tick > kMaxTick) return "expected a tick number from 1 to " + std::to_string(kMaxTick);
  e.tick = *tick;
  std::string_view verb = nextWord(rest);
  // p2 is a prefix for key events alone. After it the real verb is read, so both players share the
  // key branch below; without it the event keeps its default, player one.
  const bool second = verb == "p2";
  if (second) {
    verb = nextWord(rest);
    if (verb != "down" && verb != "up") return "expected p2 down or p2 up and a key";
    e.player = Player::Two;
  }
  if (verb == "down" || verb == "up") {
    auto key = parseKey(nextWord(rest));
    if (!key || !nextWord(rest).empty()) return "expected left, right, down or space";
    e.kind = verb == "down" ? DemoEvent::Down : DemoEvent::Up;
    e.key = *key;
    return "";
  }
  if (verb == "menu") {
    e.kind = DemoEvent::Menu;
    return parseMenuClick(rest, e.menu);
  }
  if (verb == "name") {
    // A CR would end the name's line in the data file.
    if (rest.find('\r') != std::string_view::npos) return "a name may not hold a CR";
    e.kind = DemoEvent::Name;
    // The whole remainder is the name, so it may hold spaces, and an empty one is accepted.
    e.text = rest;
    return "";
  }
  if (verb == "resize") {
    auto w = parseNumber(nextWord(rest));
    auto h = parseNumber(nextWord(rest));
    if (!w || !h || !nextWord(rest).empty()) return "expected a width and a height";
    // Both sides are checked before they are narrowed to int.
    if (*w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide)
      return "a width and a height from 1 to " + std::to_string(kMaxSide);
    e.kind = DemoEvent::Resize;
    e.width = static_cast<int>(*w);
    e.height = static_cast<int>(*h);
    return "";
  }
  // A further word after close or end makes this test fail, and the line ends up as an unknown
  // event.
  if ((verb == "close" || verb == "end") && nextWord(rest).empty()) {
    e.kind = verb == "close" ? DemoEvent::Close : DemoEvent::End;
    return "";
  }
  return "unknown event";
}

}  // namespace

DemoParseResult parseDemo(std::string_view text) {
  DemoParseResult result;
  long lineNo = 0;
  long lastTick = 0;
  while (!text.empty()) {
    // Blank lines and comments count too, so that the number in an error matches the one an editor
    // shows.
    ++lineNo;
    std::string_view line = nextLine(text);
    if (isBlankOrComment(line)) continue;

    // Returns a copy of the result, in which the events read before the bad line are still
    // present; callers have to ask ok() first.
    auto refuse = [&](const std::string& why) {
      result.error = "line " + std::to_string(lineNo) + ": " + why;
      return result;
    };
    // The date test eats words from a copy, because parseEventLine needs the line from its start.
    // A date may stand anywhere, and the last one wins.
    std::string_view rest = line;
    if (nextWord(rest) == "date") {
      std::string_view d = nextWord(rest);
      if (!validDate(d) || !nextWord(rest).empty()) return refuse("expected date YY/MM/DD");
      result.script.date = std::string(d);
      continue;
    }
    DemoEvent e;
    std::string why = parseEventLine(line, e);
    if (!why.empty()) return refuse(why);
    // Equal ticks are allowed and keep their file order: 12, 12, 15 passes, 12 then 11 does not.
    // Harness::eventsBefore relies on this order.
    if (e.tick < lastTick) return refuse("events must be in tick order");
    lastTick = e.tick;
    result.script.events.push_back(std::move(e));
  }
  return result;
}

std::string formatMenuClick(MenuClick click) {
  std::string word;
  if (std::optional<GameClick> game = gameClickOf(click.item)) word = clickWord(*game);
  for (const auto& w : kWindowItems)
    if (w.item == click.item) word = w.word;
  // Undoes the shift of parseMenuClick: rank 0 is written as "replay 1".
  if (click.item == MenuItem::Replay) word += " " + std::to_string(click.rank + 1);
  return word;
}

std::string formatDemoEvent(const DemoEvent& e) {
  std::ostringstream out;
  out << e.tick << ' ';
  if (e.player == Player::Two && (e.kind == DemoEvent::Down || e.kind == DemoEvent::Up)) out << "p2 ";
  switch (e.kind) {
    case DemoEvent::Down: out << changeWords({e.tick, InputChange::Down, e.key}); break;
    case DemoEvent::Up: out << changeWords({e.tick, InputChange::Up, e.key}); break;
    case DemoEvent::Menu: out << "menu " << formatMenuClick(e.menu); break;
    case DemoEvent::Name: out << "name " << e.text; break;
    case DemoEvent::Resize: out << "resize " << e.width << ' ' << e.height; break;
    case DemoEvent::Close: out << "close"; break;
    case DemoEvent::End: out << "end"; break;
  }
  return out.str();
}
