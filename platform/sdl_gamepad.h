#pragma once
// Game controllers through SDL's game-controller database, read through the
// player's controls: a direction is the d-pad or the left stick past half
// way, and by default the directions act as the arrows, the south and east
// face buttons as the space bar, and Start as the pause. Controllers may
// come and go while the game runs. poll() is called from the tick; it
// reports only changes, so a held direction is one press and one release to
// the game, and besides repeats for the menus, as a held key repeats.
// All controllers are player one's, unless the second one opened is given
// to player two, with player two's controls. SDL's library is loaded by the
// first poll; without it, or without a controller subsystem, there is no pad
// and nothing is said.

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <memory>

#include "core/tick_input.h"
#include "platform/controls.h"

struct _SDL_GameController;
struct GamepadLibrary;

class SdlGamepad {
 public:
  // The library of the SDL version whose headers the game is built with.
  static constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
  // `library` is the file of SDL's library to load.
  explicit SdlGamepad(const char* library = kSdlLibrary);
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // A key held under the old controls and not under the new ones is let go
  // at the next poll.
  void setControls(const Controls& controls, Player player = Player::One) { controls_[index(player)] = controls; }
  // Whether the second controller opened is player two's.
  void giveSecondToPlayerTwo(bool on) { secondIsTwo_ = on; }
  // Takes in plugged and unplugged controllers and reports every change of
  // the game keys, every new press of the pause and every control newly
  // pressed since the last call.
  void poll();
  int connected() const { return static_cast<int>(pads_.size()); }

  std::function<void(Player, Key, bool down)> onKey;
  std::function<void()> onPause;
  std::function<void(PadControl)> onPressed;
  // A direction or a shoulder held on: once after kRepeatDelay polls, then
  // every kRepeatEvery polls, as the keyboard repeats a held arrow.
  std::function<void(PadControl)> onRepeated;
  static constexpr int kRepeatDelay = 25;
  static constexpr int kRepeatEvery = 5;

 private:
  using Held = std::bitset<kPadControlCount>;
  using Actions = std::array<bool, kActionCount>;
  static int index(Player player) { return static_cast<int>(player); }

  void start();
  void repeat(Held now);
  void takeDeviceEvents();
  void open(int deviceIndex);
  void close(int instanceId);
  Held read(Player player) const;
  Actions actionsOf(Held held, Player player) const;
  void report(Player player, const Actions& now, const Actions& before);

  const char* libraryFile_;
  bool started_ = false;
  std::unique_ptr<const GamepadLibrary> sdl_;  // null until started, and when SDL is not there
  bool ready_ = false;
  std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
  std::array<Controls, 2> controls_ = {defaultControls(Player::One), defaultControls(Player::Two)};
  bool secondIsTwo_ = false;
  Held held_;  // both players' controls together, for onPressed and onRepeated
  std::array<int, kPadControlCount> heldPolls_{};
  std::array<Actions, 2> actions_{};
};
