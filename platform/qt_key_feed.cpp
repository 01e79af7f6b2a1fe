#include "platform/qt_key_feed.h"

#include <QKeyEvent>
#include <optional>

namespace {

std::optional<Key> gameKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Space: return Key::Space;
    default: return std::nullopt;
  }
}

}  // namespace

bool QtKeyFeed::keyEvent(const QKeyEvent& event) {
  auto key = gameKey(event.key());
  if (!key) return false;
  if (!event.isAutoRepeat()) set(*key, event.type() == QEvent::KeyPress);
  return true;
}

void QtKeyFeed::focusLost() {
  for (Key key : {Key::Left, Key::Right, Key::Down, Key::Space}) set(key, false);
}

void QtKeyFeed::set(Key key, bool down) {
  if (keys_.isDown(key) == down) return;
  if (down) keys_.press(key);
  else keys_.release(key);
  if (onChange) onChange(key, down);
}
