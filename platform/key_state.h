#pragma once
// The GetKeyState stand-in: which of the four game keys are held. The window
// feeds it from its key events (or a demo from its script); the game polls it.

#include <array>

#include "core/host.h"

class KeyState {
 public:
  void press(Key key) { down_[index(key)] = true; }
  void release(Key key) { down_[index(key)] = false; }
  void releaseAll() { down_.fill(false); }
  bool isDown(Key key) const { return down_[index(key)]; }

 private:
  static int index(Key key) { return static_cast<int>(key); }
  std::array<bool, 4> down_{};
};
