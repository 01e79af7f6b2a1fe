#pragma once
// The player's controls: for each action the keyboard keys and the gamepad
// controls that do it. Keys are Qt's key codes, named here without Qt; only
// the keys in the key table can be bound, so every bound key has a name for
// the settings file and a caption for the player. The game itself never sees
// this table: the key feed and the gamepad turn what is held into the four
// game keys and the pause item's click.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tick_input.h"

enum class Action { Left, Right, Down, Turn, Pause };
constexpr int kActionCount = 5;
constexpr std::array<Action, kActionCount> kActions = {Action::Left, Action::Right, Action::Down, Action::Turn,
                                                       Action::Pause};

// A direction counts on the d-pad and on the left stick past half way alike.
enum class PadControl {
  Left, Right, Up, Down,
  South, East, West, North,
  Back, Start, LeftShoulder, RightShoulder, LeftStick, RightStick, LeftTrigger, RightTrigger,
};
constexpr int kPadControlCount = 16;

// Qt's codes of the keys the defaults use.
namespace keycode {
constexpr int Space = 0x20;
constexpr int P = 0x50;
constexpr int Pause = 0x01000008;
constexpr int Left = 0x01000012;
constexpr int Right = 0x01000014;
constexpr int Down = 0x01000015;
}  // namespace keycode

struct Controls {
  std::array<std::vector<int>, kActionCount> keys;
  std::array<std::vector<PadControl>, kActionCount> pads;
  bool operator==(const Controls&) const = default;

  const std::vector<int>& keysOf(Action a) const { return keys[static_cast<int>(a)]; }
  const std::vector<PadControl>& padsOf(Action a) const { return pads[static_cast<int>(a)]; }
  // The action a key or control is bound to.
  std::optional<Action> keyAction(int key) const;
  std::optional<Action> padAction(PadControl control) const;
  // Binds the one key (control) to the action in place of its own. A key
  // (control) that another action has is refused: that action is returned
  // and nothing changes.
  std::optional<Action> bindKey(Action action, int key);
  std::optional<Action> bindPad(Action action, PadControl control);
};

// The two players of a match on one machine; the game alone is player one's.
enum class Player : uint8_t { One, Two };

// Player one: ← → ↓ and the space bar, P or Pause to pause; the d-pad or the
// left stick, the south and east buttons to turn, Start to pause. Escape
// pauses too, but it is the window's own key (it also leaves fullscreen and
// ends a replay) and so is in no binding. Player two: A D S and W, with no
// pause key of its own (player one's pause keys and Escape pause the match
// for both); on their own gamepad the same controls as player one's.
Controls defaultControls(Player player = Player::One);

// The game key an action stands for; none for the pause.
std::optional<Key> gameKey(Action action);

// Known keys only: nullopt for a key that cannot be bound.
std::optional<std::string_view> keyName(int key);
std::optional<int> keyFromName(std::string_view name);
std::string_view keyCaption(int key);
std::string_view padName(PadControl control);
std::optional<PadControl> padFromName(std::string_view name);
std::string_view padCaption(PadControl control);
std::string_view actionName(Action action);
std::string_view actionCaption(Action action);

// The table as the settings file's values, "leftKeys" = "Left", "turnPad" =
// "south east" and so on, and back. A value that cannot be read keeps the
// action's default (the player's); a side (keyboard or gamepad) whose values
// bind one key to two actions is taken from the defaults whole.
std::map<std::string, std::string> controlsToValues(const Controls& controls);
Controls controlsFromValues(const std::map<std::string, std::string>& values, Player player = Player::One);
