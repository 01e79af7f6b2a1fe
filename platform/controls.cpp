/*
 * Holds the tables of keys, pad controls and actions, and does the lookups, the binding and the
 * way to the settings file and back through them. An action's number picks both its row in the
 * action table and its list in Controls, so the rows must keep the order of the enum. Reading
 * settings starts from the player's defaults, replaces the lists that can be read, and only then
 * looks for a key bound twice, since a clash shows only once every action has its list.
 */
#include "platform/controls.h"

#include <algorithm>
#include <sstream>

#include "core/game_text.h"

namespace {

struct KeyboardKey {
  int code;
  const char* name;     // in the settings file
  const char* caption;  // for the player
};

// Escape, Tab, Alt, Meta and F11 are left out: the window, the menus and
// fullscreen have them.
constexpr KeyboardKey kSpecialKeys[] = {
    {keycode::Left, "Left", "←"},
    {keycode::Right, "Right", "→"},
    {0x01000013, "Up", "↑"},
    {keycode::Down, "Down", "↓"},
    {keycode::Space, "Space", GameText::tr("スペース").japanese},
    {0x01000004, "Return", "Enter"},
    {0x01000005, "Enter", GameText::tr("テンキー Enter").japanese},
    {0x01000003, "Backspace", "BackSpace"},
    {0x01000006, "Insert", "Insert"},
    {0x01000007, "Delete", "Delete"},
    {0x01000010, "Home", "Home"},
    {0x01000011, "End", "End"},
    {0x01000016, "PageUp", "PageUp"},
    {0x01000017, "PageDown", "PageDown"},
    {keycode::Pause, "Pause", "Pause"},
    {0x01000020, "Shift", "Shift"},
    {0x01000021, "Ctrl", "Ctrl"},
    {0x2c, "Comma", ","},
    {0x2d, "Minus", "-"},
    {0x2e, "Period", "."},
    {0x2f, "Slash", "/"},
    {0x3b, "Semicolon", ";"},
    {0x5b, "BracketLeft", "["},
    {0x5d, "BracketRight", "]"},
    {0x01000030, "F1", "F1"},
    {0x01000031, "F2", "F2"},
    {0x01000032, "F3", "F3"},
    {0x01000033, "F4", "F4"},
    {0x01000034, "F5", "F5"},
    {0x01000035, "F6", "F6"},
    {0x01000036, "F7", "F7"},
    {0x01000037, "F8", "F8"},
    {0x01000038, "F9", "F9"},
    {0x01000039, "F10", "F10"},
    {0x0100003b, "F12", "F12"},
};

// Letters and digits are their ASCII codes, named and shown as themselves.
constexpr char kPlainKeys[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The range is tested before the cast: cut down to a char, a code such as 0x01000041 would pass
// for the letter A.
bool plainKey(int key) {
  return key > 0 && key < 0x80 && std::string_view(kPlainKeys).find(static_cast<char>(key)) != std::string_view::npos;
}

// Only for a key that plainKey accepts; with any other, find gives npos and substr throws. The
// view points into the constant array, so it stays valid after the call.
std::string_view plainName(int key) {
  auto at = std::string_view(kPlainKeys).find(static_cast<char>(key));
  return std::string_view(kPlainKeys).substr(at, 1);
}

const KeyboardKey* specialKey(int key) {
  for (const KeyboardKey& e : kSpecialKeys)
    if (e.code == key) return &e;
  return nullptr;
}

// A pad control or an action: its name in the settings and its caption.
struct NamedEntry {
  // Settings files hold this name: once it is changed, a value written with the old one can no
  // longer be read.
  const char* name;
  const char* caption;
};
// In the order of PadControl: padName uses the control as the row, and padFromName turns the row
// back into a control.
constexpr NamedEntry kPads[kPadControlCount] = {
    {"left", GameText::tr("十字キー ←").japanese},
    {"right", GameText::tr("十字キー →").japanese},
    {"up", GameText::tr("十字キー ↑").japanese},
    {"down", GameText::tr("十字キー ↓").japanese},
    {"south", GameText::tr("下のボタン (A)").japanese},
    {"east", GameText::tr("右のボタン (B)").japanese},
    {"west", GameText::tr("左のボタン (X)").japanese},
    {"north", GameText::tr("上のボタン (Y)").japanese},
    {"back", "BACK"},
    {"start", "START"},
    {"leftShoulder", "LB"},
    {"rightShoulder", "RB"},
    {"leftStick", GameText::tr("左スティック押しこみ").japanese},
    {"rightStick", GameText::tr("右スティック押しこみ").japanese},
    {"leftTrigger", "LT"},
    {"rightTrigger", "RT"},
};

// An action's name and caption, and the game key it holds down.
struct ActionEntry {
  // Also the start of the action's two settings entries, as in "turnKeys" and "turnPad".
  const char* name;
  const char* caption;
  std::optional<Key> gameKey;
};
// In the order of Action, whose number is the row.
constexpr ActionEntry kActionEntries[kActionCount] = {
    {"left", GameText::tr("左へうごかす").japanese, Key::Left},
    {"right", GameText::tr("右へうごかす").japanese, Key::Right},
    {"down", GameText::tr("はやく落とす").japanese, Key::Down},
    {"turn", GameText::tr("まわす").japanese, Key::Space},
    {"pause", GameText::tr("おやすみ").japanese, std::nullopt},
};

int index(Action a) { return static_cast<int>(a); }

// If two actions had the same item, only the earlier one in kActions would be found.
template <typename T>
std::optional<Action> owner(const std::array<std::vector<T>, kActionCount>& table, T item) {
  for (Action a : kActions) {
    const auto& bound = table[index(a)];
    if (std::find(bound.begin(), bound.end(), item) != bound.end()) return a;
  }
  return std::nullopt;
}

// The action's whole list is replaced, not added to. An item the action already has is no clash:
// binding P to player one's pause, which has P and Pause, leaves P alone.
template <typename T>
std::optional<Action> bind(std::array<std::vector<T>, kActionCount>& table, Action action, T item) {
  std::optional<Action> other = owner(table, item);
  if (other && *other != action) return other;
  table[index(action)] = {item};
  return std::nullopt;
}

// Sorting puts equal items side by side, so comparing neighbours is enough. An item repeated
// within one action would count as well, but parseList has dropped such repeats.
template <typename T>
bool hasDuplicates(const std::array<std::vector<T>, kActionCount>& table) {
  std::vector<T> all;
  for (const auto& bound : table) all.insert(all.end(), bound.begin(), bound.end());
  std::sort(all.begin(), all.end());
  return std::adjacent_find(all.begin(), all.end()) != all.end();
}

// Blanks at the ends or several in a row make no empty words, and a blank text gives an empty
// list.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Every word must name something, and there must be one at least.
template <typename T, typename Parse>
std::optional<std::vector<T>> parseList(const std::map<std::string, std::string>& values, const std::string& key,
                                        Parse parse) {
  auto found = values.find(key);
  // A missing value ends like an unreadable one: the caller keeps the default.
  if (found == values.end()) return std::nullopt;
  std::vector<T> out;
  for (const std::string& w : words(found->second)) {
    std::optional<T> item = parse(w);
    // One unknown word refuses the whole value, so a list is never taken over in part.
    if (!item) return std::nullopt;
    // "Left Left" is read as one key; kept twice, it would look like a clash and cost the player
    // the whole side.
    if (std::find(out.begin(), out.end(), *item) == out.end()) out.push_back(*item);
  }
  if (out.empty()) return std::nullopt;
  return out;
}

// The names in the tables contain no blanks, so words can take the text apart again.
template <typename T, typename Name>
std::string joined(const std::vector<T>& items, Name name) {
  std::string out;
  for (const T& item : items) {
    if (!out.empty()) out += ' ';
    out += name(item);
  }
  return out;
}

// Writing and reading both build their entry names here and in padKey, so the two cannot drift
// apart.
std::string keysKey(Action a) { return std::string(actionName(a)) + "Keys"; }
std::string padKey(Action a) { return std::string(actionName(a)) + "Pad"; }

}  // namespace

std::optional<Action> Controls::keyAction(int key) const { return owner(keys, key); }
std::optional<Action> Controls::padAction(PadControl control) const { return owner(pads, control); }
std::optional<Action> Controls::bindKey(Action action, int key) { return bind(keys, action, key); }
std::optional<Action> Controls::bindPad(Action action, PadControl control) { return bind(pads, action, control); }

Controls defaultControls(Player player) {
  Controls c;
  // Letters are bound by their capital ASCII codes. The empty last list is the pause: it is
  // written as an empty value, which parseList refuses, and so comes back as this same empty
  // default.
  if (player == Player::Two) c.keys = {{{'A'}, {'D'}, {'S'}, {'W'}, {}}};
  else c.keys = {{{keycode::Left}, {keycode::Right}, {keycode::Down}, {keycode::Space}, {keycode::P, keycode::Pause}}};
  c.pads = {{{PadControl::Left},
             {PadControl::Right},
             {PadControl::Down},
             {PadControl::South, PadControl::East},
             {PadControl::Start}}};
  return c;
}

std::optional<Key> gameKey(Action action) { return kActionEntries[index(action)].gameKey; }

std::optional<std::string_view> keyName(int key) {
  if (plainKey(key)) return plainName(key);
  if (const KeyboardKey* e = specialKey(key)) return e->name;
  return std::nullopt;
}

std::optional<int> keyFromName(std::string_view name) {
  // Case counts: "A" is a key, "a" is not. A lone byte outside ASCII is refused by plainKey,
  // whether char is signed or not.
  if (name.size() == 1 && plainKey(name[0])) return name[0];
  for (const KeyboardKey& e : kSpecialKeys)
    if (name == e.name) return e.code;
  return std::nullopt;
}

std::string_view keyCaption(int key) {
  if (plainKey(key)) return plainName(key);
  if (const KeyboardKey* e = specialKey(key)) return e->caption;
  return "?";
}

std::string_view padName(PadControl control) { return kPads[static_cast<int>(control)].name; }

std::optional<PadControl> padFromName(std::string_view name) {
  for (int i = 0; i < kPadControlCount; ++i)
    if (name == kPads[i].name) return static_cast<PadControl>(i);
  return std::nullopt;
}

std::string_view padCaption(PadControl control) { return kPads[static_cast<int>(control)].caption; }
std::string_view actionName(Action action) { return kActionEntries[index(action)].name; }
std::string_view actionCaption(Action action) { return kActionEntries[index(action)].caption; }

std::map<std::string, std::string> controlsToValues(const Controls& controls) {
  std::map<std::string, std::string> out;
  for (Action a : kActions) {
    // No key is named "?", so a list holding a key outside the table cannot be read back, and that
    // action returns to its default.
    out[keysKey(a)] = joined(controls.keysOf(a), [](int k) { return std::string(keyName(k).value_or("?")); });
    out[padKey(a)] = joined(controls.padsOf(a), [](PadControl p) { return std::string(padName(p)); });
  }
  return out;
}

Controls controlsFromValues(const std::map<std::string, std::string>& values, Player player) {
  Controls defaults = defaultControls(player);
  // The defaults are kept beside the copy, as a whole side may have to go back to them below.
  Controls c = defaults;
  for (Action a : kActions) {
    auto keys = parseList<int>(values, keysKey(a), [](const std::string& w) { return keyFromName(w); });
    if (keys) c.keys[index(a)] = *keys;
    auto pads = parseList<PadControl>(values, padKey(a), [](const std::string& w) { return padFromName(w); });
    if (pads) c.pads[index(a)] = *pads;
  }
  // A clash can come from a default too: if player one's file has only "turnKeys" = "Left", the
  // move to the left still has Left by default, and all the keyboard lists go back. The gamepad is
  // judged on its own and keeps what was read.
  if (hasDuplicates(c.keys)) c.keys = defaults.keys;
  if (hasDuplicates(c.pads)) c.pads = defaults.pads;
  return c;
}
