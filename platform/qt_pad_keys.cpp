#include "platform/qt_pad_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>
#include <cstdlib>
#include <optional>

namespace {

// Menus (and a combo box's list, a popup too), the menu bar and lists move
// by the arrows themselves; in the rest of a dialog the d-pad moves the
// focus to the nearest control that way, so that it never stays caught in a
// field or a combo box.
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
  switch (control) {
    case PadControl::Up: return Qt::Key_Up;
    case PadControl::Left: return Qt::Key_Left;
    case PadControl::Down: return Qt::Key_Down;
    case PadControl::Right: return Qt::Key_Right;
    case PadControl::South: return southKey(target);
    case PadControl::East: return Qt::Key_Escape;
    case PadControl::LeftShoulder: return inPopup ? Qt::Key_PageDown : Qt::Key_Backtab;
    case PadControl::RightShoulder: return inPopup ? Qt::Key_PageUp : Qt::Key_Tab;
    default: return std::nullopt;
  }
}

bool isDirection(PadControl c) {
  return c == PadControl::Up || c == PadControl::Down || c == PadControl::Left || c == PadControl::Right;
}

QRect placeIn(const QWidget& w, const QWidget& window) { return QRect(w.mapTo(&window, QPoint(0, 0)), w.size()); }

// How far a control lies the given way from another, centre to centre, with
// the distance across that way counting double; none when it lies not that
// way at all.
std::optional<int> distanceTowards(PadControl way, const QRect& from, const QRect& to) {
  const QPoint d = to.center() - from.center();
  const bool vertical = way == PadControl::Up || way == PadControl::Down;
  const int along = way == PadControl::Down ? d.y() : way == PadControl::Up ? -d.y() : way == PadControl::Right ? d.x() : -d.x();
  if (along <= 0) return std::nullopt;
  return along + 2 * std::abs(vertical ? d.x() : d.y());
}

bool takesTabFocus(const QWidget& w) {
  return (w.focusPolicy() & Qt::TabFocus) && w.isVisible() && w.isEnabled() && !w.focusProxy();
}

// The nearest control of the window that way, as on a console's screens.
QWidget* neighbour(QWidget& from, PadControl way) {
  QWidget& window = *from.window();
  const QRect here = placeIn(from, window);
  QWidget* best = nullptr;
  int bestDistance = 0;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w == &from || !takesTabFocus(*w)) continue;
    std::optional<int> distance = distanceTowards(way, here, placeIn(*w, window));
    if (distance && (!best || *distance < bestDistance)) {
      best = w;
      bestDistance = *distance;
    }
  }
  return best;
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
  const bool inPopup = QApplication::activePopupWidget() != nullptr;
  if (isDirection(control) && !movesByArrows(*to, inPopup)) {
    if (QWidget* next = neighbour(*to, control)) next->setFocus(Qt::TabFocusReason);
    return true;
  }
  std::optional<int> key = keyOf(control, *to, inPopup);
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
