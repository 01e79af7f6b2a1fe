#pragma once
// The GetKeyState stand-in: which of the four game keys are held. The window
// feeds it from its key events and its gamepads (or a demo from its script);
// the game polls it. Each source holds a key on its own, so a key held on
// the keyboard and on a gamepad stays down until both have let it go. What
// it holds at a tick is that tick's keys.

#include <array>
#include <cstdint>

#include "core/tick_input.h"

enum class KeySource : uint8_t { Keyboard, Gamepad };

class KeyState {
 public:
  void press(Key key, KeySource from = KeySource::Keyboard) { held_[index(key)] |= bit(from); }
  void release(Key key, KeySource from = KeySource::Keyboard) { held_[index(key)] &= static_cast<uint8_t>(~bit(from)); }
  void releaseAll() { held_.fill(0); }
  bool isDown(Key key) const { return held_[index(key)] != 0; }
  HeldKeys held() const {
    HeldKeys keys;
    for (const KeyEntry& k : kKeys) keys.set(k.key, isDown(k.key));
    return keys;
  }

 private:
  static int index(Key key) { return static_cast<int>(key); }
  static uint8_t bit(KeySource source) { return static_cast<uint8_t>(1u << static_cast<int>(source)); }
  std::array<uint8_t, kKeyCount> held_{};
};
