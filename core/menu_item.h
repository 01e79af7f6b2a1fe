#pragma once
// The menu items whose clicks a demo plays and a recording keeps: the game's
// own (おやすみ / あそぶ, おんがく, 音), the colour aid (色のしるし) and watching a
// top-ten entry's replay from the 記録 menu.

#include <cstdint>
#include <optional>

#include "core/tick_input.h"

enum class MenuItem : uint8_t { Pause, Bgm, Sound, ColourAid, Replay };

// The items whose clicks are the game's, and back.
constexpr std::optional<GameClick> gameClickOf(MenuItem item) {
  switch (item) {
    case MenuItem::Pause: return GameClick::Pause;
    case MenuItem::Bgm: return GameClick::Bgm;
    case MenuItem::Sound: return GameClick::Sound;
    case MenuItem::ColourAid:
    case MenuItem::Replay: break;
  }
  return std::nullopt;
}
constexpr MenuItem menuItemOf(GameClick click) {
  switch (click) {
    case GameClick::Pause: return MenuItem::Pause;
    case GameClick::Bgm: return MenuItem::Bgm;
    case GameClick::Sound: return MenuItem::Sound;
  }
  return MenuItem::Pause;
}

struct MenuClick {
  MenuItem item = MenuItem::Pause;
  int rank = 0;  // the entry MenuItem::Replay watches, 0 the best
  bool operator==(const MenuClick&) const = default;
};
