#pragma once
// Feeds the key state from a window's key events: the keys the controls bind
// to the four game keys, auto-repeat ignored, and every key released when the
// window loses the focus, so that no key stays held while another window has
// it.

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
  // A change from a source of the same keys, such as a gamepad.
  void set(Key key, bool down, KeySource from);

  // Told of every change of the key state.
  std::function<void(Key, bool down)> onChange;

 private:
  KeyState& keys_;
  Controls controls_ = defaultControls();
};
