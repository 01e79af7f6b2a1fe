/*
 * Finds a key's owner by searching both players' bindings on each call, so there is no separate
 * index to keep in step.
 */
#include "platform/players_controls.h"

#include <algorithm>

std::optional<KeyOwner> PlayersControls::keyOwner(int key) const {
  for (Player p : {Player::One, Player::Two}) {
    if (std::optional<Action> a = of(p).keyAction(key)) return KeyOwner{p, *a};
  }
  return std::nullopt;
}

std::optional<KeyOwner> PlayersControls::bindKey(Player player, Action action, int key) {
  std::optional<KeyOwner> owner = keyOwner(key);
  // A key this same action already has is no conflict and is bound again.
  if (owner && *owner != KeyOwner{player, action}) return owner;
  of(player).bindKey(action, key);
  return std::nullopt;
}

std::optional<Action> PlayersControls::bindPad(Player player, Action action, PadControl control) {
  return of(player).bindPad(action, control);
}

// `two` is a copy, so the caller's controls stay as they were; an action may end up with no keys.
Controls withoutKeysOf(Controls two, const Controls& one) {
  for (std::vector<int>& keys : two.keys) {
    std::erase_if(keys, [&one](int key) { return one.keyAction(key).has_value(); });
  }
  return two;
}
