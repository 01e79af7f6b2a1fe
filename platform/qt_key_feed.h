#pragma once
// Feeds the key state from every source of the window's game keys: its key
// events (the keys the controls bind to the four game keys, auto-repeat
// ignored), its gamepads and a demo. A press that the window takes for itself
// (a watched replay's viewer) never reaches the keys. Every key is released
// when the window loses the focus, so that no key stays held while another
// window has it.

#include <functional>

#include "platform/controls.h"
#include "platform/key_state.h"

class QKeyEvent;

class QtKeyFeed {
 public:
  explicit QtKeyFeed(KeyState& keys) : keys_(keys) {}

  // Keys held under the old controls are let go.
  void setControls(const Controls& controls);
  // True when the event is about one of the game's keys; it is then taken.
  bool keyEvent(const QKeyEvent& event);
  void focusLost();
  // A change from a source of the same keys, such as a gamepad or a demo.
  void set(Key key, bool down, KeySource from);

  // Asked before a press is held: true when the window takes it instead.
  std::function<bool(Key)> takesPress;
  // Told of every change of the key state.
  std::function<void(Key, bool down)> onChange;

 private:
  KeyState& keys_;
  Controls controls_ = defaultControls();
};
