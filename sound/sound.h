#pragma once
// Music and sound effects: the command strings sent to the music device, the
// effect switch, and the menu items that turn both on and off.

#include <string_view>

struct Game;

// Plays one effect file, only while the menu item `sound` is checked.
void playEffect(Game& g, std::string_view file);

// The game start: opens the music and, with `bgm` checked, starts it from the
// beginning and switches on the restart timer.
void openMusic(Game& g);
// "stop BGM": the game ends, or the window closes.
void stopMusic(Game& g);
// The `Timer` event of `Timer2`: during play, the music starts again.
void restartMusicTick(Game& g);
// The `Click` events of the menu items `bgm` and `sound`.
void clickBgm(Game& g);
void clickSound(Game& g);

inline constexpr std::string_view kTurnEffect = "kaiten.wav";
inline constexpr std::string_view kLandEffect = "落下.wav";
inline constexpr std::string_view kVanishEffect = "消える.wav";
inline constexpr std::string_view kGameOverEffect = "20.wav";
