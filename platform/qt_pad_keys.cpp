#include "platform/qt_pad_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QWindow>
#include <optional>

namespace {

bool textField(const QWidget& w) { return qobject_cast<const QLineEdit*>(&w) != nullptr; }

// A button (and a combo box, which opens its list) answers Space; menus,
// lists and text fields answer Return.
int southKey(const QWidget& w) {
  bool pressable = qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w);
  return pressable ? Qt::Key_Space : Qt::Key_Return;
}

std::optional<int> keyOf(PadControl control, const QWidget& target) {
  switch (control) {
    case PadControl::Up: return textField(target) ? Qt::Key_Backtab : Qt::Key_Up;
    case PadControl::Left: return textField(target) ? Qt::Key_Backtab : Qt::Key_Left;
    case PadControl::Down: return textField(target) ? Qt::Key_Tab : Qt::Key_Down;
    case PadControl::Right: return textField(target) ? Qt::Key_Tab : Qt::Key_Right;
    case PadControl::South: return southKey(target);
    case PadControl::East: return Qt::Key_Escape;
    case PadControl::LeftShoulder: return Qt::Key_PageDown;
    case PadControl::RightShoulder: return Qt::Key_PageUp;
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
  std::optional<int> key = keyOf(control, *to);
  if (!key) return false;
  QKeyEvent down(QEvent::KeyPress, *key, Qt::NoModifier, textOf(*key));
  QKeyEvent up(QEvent::KeyRelease, *key, Qt::NoModifier, textOf(*key));
  QCoreApplication::sendEvent(to, &down);
  // The press may have closed the target (a box's button, a menu's item).
  if (QWidget* still = target(); still == to) QCoreApplication::sendEvent(to, &up);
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
