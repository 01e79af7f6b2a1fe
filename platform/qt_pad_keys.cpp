#include "platform/qt_pad_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>
#include <optional>

namespace {

// Menus (and a combo box's list, a popup too), the menu bar and lists move
// by the arrows themselves; in the rest of a dialog the d-pad moves the
// focus to the next or the previous control, as Tab does, so that it never
// stays caught in a field or a combo box.
bool movesByArrows(const QWidget& w, bool inPopup) {
  return inPopup || qobject_cast<const QMenuBar*>(&w) || qobject_cast<const QAbstractItemView*>(&w);
}

// A button (and a combo box, which opens its list) answers Space; menus,
// lists and text fields answer Return.
int southKey(const QWidget& w) {
  bool pressable = qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w);
  return pressable ? Qt::Key_Space : Qt::Key_Return;
}

// The shoulders page a menu's slider, and elsewhere move the focus as Tab
// does, which also leads out of a list.
std::optional<int> keyOf(PadControl control, const QWidget& target, bool inPopup) {
  const bool arrows = movesByArrows(target, inPopup);
  switch (control) {
    case PadControl::Up: return arrows ? Qt::Key_Up : Qt::Key_Backtab;
    case PadControl::Left: return arrows ? Qt::Key_Left : Qt::Key_Backtab;
    case PadControl::Down: return arrows ? Qt::Key_Down : Qt::Key_Tab;
    case PadControl::Right: return arrows ? Qt::Key_Right : Qt::Key_Tab;
    case PadControl::South: return southKey(target);
    case PadControl::East: return Qt::Key_Escape;
    case PadControl::LeftShoulder: return inPopup ? Qt::Key_PageDown : Qt::Key_Backtab;
    case PadControl::RightShoulder: return inPopup ? Qt::Key_PageUp : Qt::Key_Tab;
    default: return std::nullopt;
  }
}

QString textOf(int key) { return key == Qt::Key_Space ? QStringLiteral(" ") : QString(); }

// The window that the keyboard's keys go to, as the window system says.
QWidget* focusedWindow() {
  QWindow* focused = QGuiApplication::focusWindow();
  if (!focused) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == focused) return w;
  return nullptr;
}

}  // namespace

// Where the keyboard's keys go now: the open menu's focused widget, a
// dialog's, or the menu bar when it holds the focus of the game's window.
QWidget* QtPadKeys::target() const {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
  QWidget* active = focusedWindow();
  if (!active) return nullptr;
  if (active == &window_) return window_.focusWidget() == &bar_ ? &bar_ : nullptr;
  return active->focusWidget() ? active->focusWidget() : active;
}

bool QtPadKeys::navigating() const { return target() != nullptr; }

bool QtPadKeys::press(PadControl control) {
  if (wait && wait(control)) return true;
  if (control == kMenuControl) return menuButton();
  QWidget* to = target();
  if (!to) return false;
  std::optional<int> key = keyOf(control, *to, QApplication::activePopupWidget() != nullptr);
  if (!key) return false;
  // In a list the item under the cursor may be current without being
  // chosen (a list entered by Tab): south chooses it first, as a click would.
  if (control == PadControl::South && qobject_cast<QAbstractItemView*>(to) && !send(*to, Qt::Key_Space)) return true;
  send(*to, *key);
  return true;
}

// A key's press and release; false when the press took the focus elsewhere
// (a box's button closed it, a menu's item was picked), and the release is
// then not sent.
bool QtPadKeys::send(QWidget& to, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, textOf(key));
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, textOf(key));
  QCoreApplication::sendEvent(&to, &down);
  if (target() != &to) return false;
  QCoreApplication::sendEvent(&to, &up);
  return true;
}

bool QtPadKeys::menuButton() {
  if (QApplication::activePopupWidget()) {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    return true;
  }
  if (focusedWindow() != &window_ || bar_.actions().isEmpty()) return false;
  if (playing && playing()) return false;
  bar_.setActiveAction(bar_.actions().first());
  return true;
}
