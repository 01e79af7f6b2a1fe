/*
 * Turns the command line into Options and holds the help text. parseOptions goes through the
 * arguments once from left to right and returns at the first bad one; values with a form of their
 * own go through parseMode, parseSeed or parseTickList. Rules between options are checked after
 * the loop, because the options may come in any order. makePathsAbsolute is a separate step for
 * the caller, to be run on the parsed options.
 */
#include "harness/options.h"

#include <charconv>
#include <filesystem>
#include <optional>

// The limits 32767 and 2147483647 are written out by hand and have to change together with
// kMaxSide and kMaxTick in harness/demo_script.cpp.
const char* const kUsage =
    "Usage: reppora [options]\n"
    "\n"
    "  --dir DIR            use DIR as the program's directory (data file, sounds, assets/)\n"
    "  --demo FILE          take all input from FILE, in real time in the window\n"
    "  --timedemo FILE      the same input, ticks back to back; prints\n"
    "                       'N ticks in S s (R ticks/s)' at the end and exits 0\n"
    "  --record FILE        write the player's input to FILE in the demo format\n"
    "  --dump FILE          write the game state to FILE, one JSON object a line\n"
    "  --dump-ticks LIST    ticks to dump after: comma-separated numbers, or all\n"
    "                       (default: once, after the last tick)\n"
    "  --sound-log FILE     write 'T music TEXT' and 'T effect FILE' lines to FILE\n"
    "  --frames DIR         save the 300 x 240 frame as DIR/NNNNNN.png ...\n"
    "  --frame-ticks LIST   ... after the frame of each listed tick is presented\n"
    "  --replay FILE        watch the replay in FILE first, then go on to the title\n"
    "                       (a match replay of computer-vs-computer plays headless,\n"
    "                       as a timedemo; one played in the window, in the window)\n"
    "  --mode MODE          what the title's start key starts in this run (default:\n"
    "                       the ゲーム menu's choice, single under a demo): single,\n"
    "                       the game alone; computer-easy|normal|hard, a match\n"
    "                       against her; two, two players; a match's frame is\n"
    "                       600 x 260 and its dump has both wells.\n"
    "                       computer-vs-computer:LEVEL:LEVEL (LEVEL easy, normal or\n"
    "                       hard): a match of two computer players, left and right,\n"
    "                       with --timedemo only, played at once; the sound log is\n"
    "                       the left well's\n"
    "  --seed N             the first match's seed; each rematch takes the next\n"
    "                       (default 1; outside a demo, a new one every start)\n"
    "  --language ja|en     a demo's language: Japanese (the default) or English;\n"
    "                       outside a demo the player's own setting is used\n"
    "  --save-replay FILE   with --mode computer-vs-computer: write the match to\n"
    "                       FILE as a match replay, which --replay FILE plays back\n"
    "                       headless with the same dumps, frames and sound log;\n"
    "                       with a match of the window's: each finished round,\n"
    "                       as リプレイを保存's さいごのたいせん writes it\n"
    "  --check-invariants   after every tick check the piece table, the live list,\n"
    "                       the board and every field's range; a broken rule ends\n"
    "                       the run with exit 2, naming the tick and the rule\n"
    "  --help               show this text\n"
    "  --version            show the game's version\n"
    "\n"
    "Demo format (UTF-8, one event a line in tick order, # starts a comment):\n"
    "  date YY/MM/DD        the companion's date (default: today)\n"
    "  T down KEY           KEY (left, right, down or space) is pressed\n"
    "  T up KEY             KEY is released\n"
    "  T p2 down|up KEY     player 2's KEY, in a match of two players (--mode two)\n"
    "  T menu ITEM          a click on the menu item pause, bgm, sound or aid\n"
    "                       (aid: the colour aid in the view menu)\n"
    "  T menu replay N      watching the replay of rank N of the top ten\n"
    "  T name TEXT          TEXT (no CR) typed into the name field, then the confirm button\n"
    "  T resize W H         the window's client area becomes W x H pixels (1 to 32767)\n"
    "  T close              the user closes the main window\n"
    "  T end                stop after tick T\n"
    "Tick 1 is the first tick after start-up, T is at most 2147483647; the events\n"
    "of tick T are applied before tick T runs. Without an end event a timedemo\n"
    "stops after the tick of its last event.\n";

namespace {

// Names match exactly, in lower case; an empty name is unknown like any other.
std::optional<Strength> strengthNamed(std::string_view name) {
  if (name == "easy") return Strength::Easy;
  if (name == "normal") return Strength::Normal;
  if (name == "hard") return Strength::Hard;
  return std::nullopt;
}

// Reads --mode's value into the options; returns an error text.
std::string parseMode(std::string_view mode, Options& o) {
  // Named play modes are tried first. Each branch clears what the other one sets, so at most one
  // of mode and computers holds a value and the last --mode given wins.
  if (std::optional<PlayMode> play = playModeNamed(mode)) {
    o.computers.reset();
    o.mode = play;
    return "";
  }
  constexpr std::string_view kMatch = "computer-vs-computer:";
  if (!mode.starts_with(kMatch)) return "--mode: unknown mode " + std::string(mode);
  // For "computer-vs-computer:easy:hard" this leaves "easy:hard"; the colon is at 4, so left is
  // easy and right is hard. A third level stays in the right part, "hard:normal", which is no
  // known name.
  const std::string_view levels = mode.substr(kMatch.size());
  const size_t colon = levels.find(':');
  const std::optional<Strength> left = strengthNamed(levels.substr(0, colon));
  // Without the npos test a missing colon would go unnoticed: npos + 1 wraps to 0, so the right
  // side would read the whole text again and "easy" alone would count as easy against easy.
  const std::optional<Strength> right =
      colon == std::string_view::npos ? std::nullopt : strengthNamed(levels.substr(colon + 1));
  if (!left || !right) return "--mode: expected computer-vs-computer:LEVEL:LEVEL, LEVEL easy, normal or hard";
  o.computers = std::array<Strength, 2>{*left, *right};
  o.mode.reset();
  return "";
}

bool parseSeed(std::string_view text, long& seed) {
  // from_chars takes no leading space or plus sign and reports a number too large for a long.
  // Comparing end with the end of the text refuses leftovers such as "12x". A negative number is
  // written to seed before it is refused, so the value counts only when this returns true.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return ec == std::errc() && end == text.data() + text.size() && seed >= 0;
}

}  // namespace

// Adds to out and clears nothing, so repeating the option joins the lists, and once all is set it
// stays set. The word all counts only as the whole value: "5,all" is refused. After a failure out
// may hold the ticks in front of the bad item.
bool parseTickList(std::string_view text, TickList& out) {
  if (text == "all") {
    out.all = true;
    return true;
  }
  while (!text.empty()) {
    size_t comma = text.find(',');
    // For the last item comma is npos, and substr then takes all that is left.
    std::string_view item = text.substr(0, comma);
    long tick = 0;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), tick);
    // An empty item has no digits and fails here, so "1,,2" is refused, as is tick 0, because
    // ticks count from 1.
    if (ec != std::errc() || end != item.data() + item.size() || tick < 1) return false;
    out.ticks.insert(tick);
    if (comma == std::string_view::npos) break;
    // A comma at the end is accepted: "5," leaves an empty text, which ends the loop with 5
    // stored.
    text.remove_prefix(comma + 1);
  }
  return !out.ticks.empty();
}

OptionsResult parseOptions(const std::vector<std::string>& args) {
  OptionsResult r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Help does not end the parsing; a bad option after it still gives an error.
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (a == "--version") {
      o.version = true;
      continue;
    }
    if (a == "--check-invariants") {
      o.checkInvariants = true;
      continue;
    }
    // Checked once for the three options whose values are parsed on their own, so that args[++i]
    // in their branches stays inside the list.
    if ((a == "--mode" || a == "--seed" || a == "--language") && i + 1 >= args.size()) {
      r.error = a + " needs a value";
      return r;
    }
    if (a == "--mode") {
      // parseMode returns "" on success, so assigning its result directly leaves no error behind.
      r.error = parseMode(args[++i], o);
      if (!r.ok()) return r;
      continue;
    }
    if (a == "--seed") {
      if (!parseSeed(args[++i], o.seed)) {
        r.error = "--seed: expected a number of 0 or more";
        return r;
      }
      continue;
    }
    if (a == "--language") {
      std::optional<Language> language = languageNamed(args[++i]);
      if (!language) {
        r.error = "--language: expected ja or en";
        return r;
      }
      o.language = *language;
      continue;
    }
    // Exactly one of these two is set once the chain below has matched. A new option that takes a
    // plain text needs only a line there; the check for a missing value and the assignment are
    // shared.
    std::string* target = nullptr;
    TickList* list = nullptr;
    if (a == "--dir") target = &o.dir;
    else if (a == "--demo") target = &o.demo;
    else if (a == "--timedemo") target = &o.timedemo;
    else if (a == "--record") target = &o.record;
    else if (a == "--dump") target = &o.dump;
    else if (a == "--sound-log") target = &o.soundLog;
    else if (a == "--frames") target = &o.frames;
    else if (a == "--replay") target = &o.replay;
    else if (a == "--save-replay") target = &o.saveReplay;
    else if (a == "--dump-ticks") list = &o.dumpTicks;
    else if (a == "--frame-ticks") list = &o.frameTicks;
    else {
      r.error = "unknown option: " + a;
      return r;
    }
    if (i + 1 >= args.size()) {
      r.error = a + " needs a value";
      return r;
    }
    // The next argument is taken whatever it looks like: "--dump --demo" names a dump file
    // "--demo". Moving i forward keeps the loop from reading the value as an option.
    const std::string& value = args[++i];
    if (target) {
      *target = value;
      continue;
    }
    if (!parseTickList(value, *list)) {
      r.error = a + ": expected comma-separated tick numbers or all";
      return r;
    }
    // Harness needs to know whether the list was given at all, since without one it writes a
    // single dump at the end. Frames have no such default, so --frame-ticks sets no flag.
    if (list == &o.dumpTicks) o.dumpTicksGiven = true;
  }
  if (!o.demo.empty() && !o.timedemo.empty()) r.error = "--demo and --timedemo exclude each other";
  // Each later check runs only while there is no error yet, so the first message is the one
  // reported.
  if (r.ok() && o.computers && o.timedemo.empty()) r.error = "--mode computer-vs-computer plays only with --timedemo";
  // A match is either two computer players or a play mode marked as versus. mode is tested before
  // it is read, because it is empty when no --mode was given.
  const bool playsMatch = o.computers || (o.mode && o.mode->versus);
  if (r.ok() && !o.saveReplay.empty() && !playsMatch) r.error = "--save-replay saves a match: give a --mode of one";
  return r;
}

void makePathsAbsolute(Options& o, const std::string& cwd) {
  // An option that names a file or folder has to be in this list, or it stays relative to whatever
  // directory is current when it is opened.
  for (std::string* path : {&o.dir, &o.demo, &o.timedemo, &o.record, &o.dump, &o.soundLog, &o.frames, &o.replay,
                             &o.saveReplay}) {
    // An empty path means the option was not given. Joining it with cwd would make it non-empty
    // and switch the option on; Harness::playsDemo, for one, only tests for empty. Otherwise, with
    // cwd "/work/run", "../a/demo.txt" becomes "/work/a/demo.txt". This works on the text alone,
    // so output files need not exist yet.
    if (path->empty() || path->front() == '/') continue;
    *path = (std::filesystem::path(cwd) / *path).lexically_normal().string();
  }
}
