#include "platform/qt_key_feed.h"

#include <QKeyEvent>
#include <optional>

// The key table names keys by Qt's codes.
static_assert(keycode::Space == Qt::Key_Space && keycode::P == Qt::Key_P && keycode::Pause == Qt::Key_Pause);
static_assert(keycode::Left == Qt::Key_Left && keycode::Right == Qt::Key_Right && keycode::Down == Qt::Key_Down);

void QtKeyFeed::setControls(const Controls& controls) {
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
    const Key key = k.key;
    bool wasDown = keys_.isDown(key);
    keys_.release(key, KeySource::Keyboard);
    keys_.release(key, KeySource::Gamepad);
    if (wasDown && onChange) onChange(key, false);
  }
}

void QtKeyFeed::set(Key key, bool down, KeySource from) {
  if (down && takesPress && takesPress(key)) return;
  bool wasDown = keys_.isDown(key);
  if (down) keys_.press(key, from);
  else keys_.release(key, from);
  if (keys_.isDown(key) != wasDown && onChange) onChange(key, !wasDown);
}
