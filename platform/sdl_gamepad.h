#pragma once
// Game controllers through SDL's game-controller database: the d-pad and the
// left stick past half way act as the arrows, the south and east face
// buttons as the space bar, Start as its own signal, and the south button
// once more as a signal of its own, for the dialogs' focused buttons. Controllers may come
// and go while the game runs. poll() is called from the tick; it reports only
// changes, so a held direction is one press and one release.

#include <array>
#include <functional>
#include <map>

#include "core/host.h"

struct _SDL_GameController;

class SdlGamepad {
 public:
  SdlGamepad();
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // Takes in plugged and unplugged controllers and reports every change of
  // the game keys and every new press of Start and of the south button
  // since the last call.
  void poll();
  int connected() const { return static_cast<int>(pads_.size()); }

  std::function<void(Key, bool down)> onKey;
  std::function<void()> onStart;
  std::function<void()> onSouth;

 private:
  struct Held {
    std::array<bool, 4> keys{};
    bool start = false;
    bool south = false;
  };

  void start();
  void takeDeviceEvents();
  void open(int deviceIndex);
  void close(int instanceId);
  Held readAll() const;

  bool started_ = false;
  bool ready_ = false;
  std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
  Held held_;
};
