#pragma once
// Demo files: the input of a whole session, one event a line in tick order.
//
//   # a comment
//   date 26/12/18          the companion's date (default: today)
//   12 down space          key pressed before tick 12 runs
//   15 up space            key released
//   20 p2 down left        player 2's key, in a match of two players
//   300 menu pause         a click on the menu item pause, bgm, sound or aid
//   400 menu replay 1      watching the replay of the top ten's rank 1
//   2100 name くぬ         text typed into the name field, then the confirm
//   40 resize 600 480      the window's client area in pixels
//   5000 close             the user closes the main window
//   6000 end               stop after tick 6000

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/menu_item.h"
#include "core/tick_input.h"
#include "platform/controls.h"
#include "replays/script_words.h"

struct DemoEvent {
  enum Kind { Down, Up, Menu, Name, Resize, Close, End };
  long tick = 0;
  Kind kind = End;
  Key key = Key::Space;
  Player player = Player::One;  // whose key
  MenuClick menu;    // the item clicked
  std::string text;  // the typed name
  int width = 0, height = 0;
};

struct DemoScript {
  std::optional<std::string> date;  // yy/mm/dd
  std::vector<DemoEvent> events;    // in tick order
};

struct DemoParseResult {
  DemoScript script;
  std::string error;  // "line N: ..." when the file is refused
  bool ok() const { return error.empty(); }
};

DemoParseResult parseDemo(std::string_view text);

// A menu click in the demo format's words: "pause", "replay 1".
std::string formatMenuClick(MenuClick click);

// One event as a line of the demo format, without the line end.
std::string formatDemoEvent(const DemoEvent& event);
