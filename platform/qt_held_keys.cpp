#include "platform/qt_held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

QtHeldKeys::QtHeldKeys(const QList<int>& keys, QObject* parent) : QObject(parent) {
  for (int key : keys) keys_[key] = {};
  QCoreApplication::instance()->installEventFilter(this);
}

bool QtHeldKeys::repeated(int key) const {
  auto it = keys_.find(key);
  return it != keys_.end() && it->second.repeat;
}

// A shortcut's press reaches the window only as its ShortcutOverride, sent
// before the shortcut is activated.
bool QtHeldKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) {
    return QObject::eventFilter(watched, event);
  }
  const auto* key = static_cast<const QKeyEvent*>(event);
  auto it = keys_.find(key->key());
  if (it == keys_.end()) return QObject::eventFilter(watched, event);
  if (type == QEvent::KeyRelease) {
    if (!key->isAutoRepeat()) it->second.releasedAt = key->timestamp();
  } else {
    // Events made up without a time (as in tests) carry 0.
    const bool sameTime = key->timestamp() != 0 && key->timestamp() == it->second.releasedAt;
    it->second.repeat = key->isAutoRepeat() || sameTime;
  }
  return QObject::eventFilter(watched, event);
}
