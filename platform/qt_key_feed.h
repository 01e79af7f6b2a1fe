#pragma once
// The GetKeyState stand-in: which of the four game keys are held, fed from
// every source of the window's game keys: its key events (the keys the
// controls bind to the four game keys, auto-repeat ignored), its gamepads and
// a demo. Each source holds a key on its own, so a key held on the keyboard
// and on a gamepad stays down until both have let it go; what is held at a
// tick is that tick's keys. A press that the window takes for itself (a
// watched replay's viewer) is never held. Every key is released when the
// window loses the focus, so that no key stays held while another window has
// it.

#include <array>
#include <cstdint>
#include <functional>

#include "core/tick_input.h"
#include "platform/controls.h"

class QKeyEvent;

enum class KeySource : uint8_t { Keyboard, Gamepad };

class QtKeyFeed {
 public:
  // Keys held under the old controls are let go.
  void setControls(const Controls& controls);
  // True when the event is about one of the game's keys; it is then taken.
  bool keyEvent(const QKeyEvent& event);
  void focusLost();
  // A change from a source of the same keys, such as a gamepad or a demo.
  void set(Key key, bool down, KeySource from);

  bool isDown(Key key) const { return held_[index(key)] != 0; }
  HeldKeys held() const;

  // Asked before a press is held: true when the window takes it instead.
  std::function<bool(Key)> takesPress;
  // Told of every change of the held keys.
  std::function<void(Key, bool down)> onChange;

 private:
  static int index(Key key) { return static_cast<int>(key); }
  static uint8_t bit(KeySource source) { return static_cast<uint8_t>(1u << static_cast<int>(source)); }

  Controls controls_ = defaultControls();
  std::array<uint8_t, kKeyCount> held_{};  // by Key, a bit for each source holding it
};
