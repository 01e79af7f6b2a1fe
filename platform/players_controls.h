#pragma once
// Both players' controls together, as キー設定 sets them. Both play on one
// keyboard, so a key is bound once across both players; each plays on a
// gamepad of their own, so a gamepad control may do the same for both.

#include <array>
#include <optional>

#include "platform/controls.h"

// Who has a key: which player, for which action.
struct KeyOwner {
  Player player = Player::One;
  Action action = Action::Left;
  bool operator==(const KeyOwner&) const = default;
};

struct PlayersControls {
  std::array<Controls, 2> players = {defaultControls(Player::One), defaultControls(Player::Two)};
  bool operator==(const PlayersControls&) const = default;

  Controls& of(Player p) { return players[static_cast<int>(p)]; }
  const Controls& of(Player p) const { return players[static_cast<int>(p)]; }
  std::optional<KeyOwner> keyOwner(int key) const;
  // Binds the one key to the player's action in place of its own. A key that
  // another action of either player has is refused: its owner is returned
  // and nothing changes.
  std::optional<KeyOwner> bindKey(Player player, Action action, int key);
  // Binds among the player's own gamepad controls, as Controls::bindPad.
  std::optional<Action> bindPad(Player player, Action action, PadControl control);
};

// Player two's controls as read beside player one's, without the keys that
// player one has: a file written before there was a player two may have
// given player one any of player two's default keys, and player one's
// bindings stay as they were.
Controls withoutKeysOf(Controls two, const Controls& one);
