#pragma once
// The menu items whose clicks a demo plays and a recording keeps: the game's
// own (おやすみ / あそぶ, おんがく, 音), the colour aid (色のしるし) and watching a
// top-ten entry's replay from the 記録 menu.

#include <cstdint>

enum class MenuItem : uint8_t { Pause, Bgm, Sound, ColourAid, Replay };

struct MenuClick {
  MenuItem item = MenuItem::Pause;
  int rank = 0;  // the entry MenuItem::Replay watches, 0 the best
  bool operator==(const MenuClick&) const = default;
};
