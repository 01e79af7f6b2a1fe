#pragma once
// The one way a player's input reaches a game: what one tick finds. The
// keyboard and gamepads (through the controls), a demo, a watched replay and
// the autoplay tool all produce it; the tick applies its clicks in order and
// the rules read its keys, polled once per tick.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The four game keys, in the order the game knows them, each with the word
// the demo and replay files name it by.
enum class Key : uint8_t { Left, Right, Down, Space };
inline constexpr int kKeyCount = 4;
struct KeyEntry {
  Key key;
  std::string_view word;
  constexpr operator Key() const { return key; }  // for (Key k : kKeys)
};
inline constexpr std::array<KeyEntry, kKeyCount> kKeys = {{
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::Down, "down"},
    {Key::Space, "space"},
}};

// The menu items whose clicks are the game's: おやすみ / あそぶ, おんがく, 音.
enum class GameClick : uint8_t { Pause, Bgm, Sound };

class HeldKeys {
 public:
  bool down(Key key) const { return down_[index(key)]; }
  void set(Key key, bool down) { down_[index(key)] = down; }
  bool operator==(const HeldKeys&) const = default;

 private:
  static int index(Key key) { return static_cast<int>(key); }
  std::array<bool, kKeyCount> down_{};
};

struct TickInput {
  HeldKeys keys;                  // held while the tick runs
  std::vector<GameClick> clicks;  // since the tick before, in the order clicked
};
