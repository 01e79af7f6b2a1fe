/*
 * Key events pass through the controls into set(), where the other sources join them; a key is
 * reported only when its first source bit is set or its last one cleared.
 */
#include "platform/qt_key_feed.h"

#include <QKeyEvent>
#include <optional>

// The key table names keys by Qt's codes.
static_assert(keycode::Space == Qt::Key_Space && keycode::P == Qt::Key_P && keycode::Pause == Qt::Key_Pause);
static_assert(keycode::Left == Qt::Key_Left && keycode::Right == Qt::Key_Right && keycode::Down == Qt::Key_Down);

void QtKeyFeed::setControls(const Controls& controls) {
  // Done before the table changes: a later release is looked up in the new controls and might no
  // longer find this key.
  for (const KeyEntry& k : kKeys) set(k.key, false, KeySource::Keyboard);
  controls_ = controls;
}

bool QtKeyFeed::keyEvent(const QKeyEvent& event) {
  std::optional<Action> action = controls_.keyAction(event.key());
  std::optional<Key> key = action ? gameKey(*action) : std::nullopt;
  if (!key) return false;
  if (!event.isAutoRepeat()) set(*key, event.type() == QEvent::KeyPress, KeySource::Keyboard);
  return true;
}

void QtKeyFeed::focusLost() {
  for (const KeyEntry& k : kKeys) {
    const bool wasDown = isDown(k.key);
    held_[index(k.key)] = 0;
    if (wasDown && onChange) onChange(k.key, false);
  }
}

void QtKeyFeed::set(Key key, bool down, KeySource from) {
  if (down && takesPress && takesPress(key)) return;
  const bool wasDown = isDown(key);
  if (down) held_[index(key)] |= bit(from);
  else held_[index(key)] &= static_cast<uint8_t>(~bit(from));
  // With keyboard and gamepad both down the byte is 3; the keyboard's release leaves 2 and reports
  // nothing, the gamepad's then leaves 0 and reports it.
  if (isDown(key) != wasDown && onChange) onChange(key, !wasDown);
}

HeldKeys QtKeyFeed::held() const {
  HeldKeys keys;
  for (const KeyEntry& k : kKeys) keys.set(k.key, isDown(k.key));
  return keys;
}
