#pragma once
// A gamepad as the keyboard of the menus and dialogs. While a menu is open,
// or one of the game's dialogs or boxes is the active window, a control
// newly pressed becomes the key event that Qt's widgets answer, sent where
// a key would go: the south button the focused button's click or Return,
// the east button Escape; the d-pad (or the left stick) the arrows in menus
// and lists, and elsewhere in a dialog it moves the focus to the nearest
// control that way, as on a console's screens (a pad cannot type in a field,
// nor should it be caught in a combo box); the shoulders Page Up and Down in
// a menu (its sliders), Tab and Shift+Tab elsewhere, out of a list too.
// Otherwise the game's window has the pad and nothing is sent, but for Back,
// which opens the menu bar while no game is played (on the title, the
// ranking, a pause, a replay) and closes the open menus.

#include <functional>

#include "platform/controls.h"

class QMenuBar;
class QWidget;

class QtPadKeys {
 public:
  // The main window and its menu bar.
  QtPadKeys(QWidget& window, QMenuBar& bar) : window_(window), bar_(bar) {}

  // The button that opens the menu bar from the game's window.
  static constexpr PadControl kMenuControl = PadControl::Back;

  // Whether a menu or a dialog has the pad now rather than the game.
  bool navigating() const;
  // A control newly pressed (or repeated while held): to a wait for a
  // control first, else sent as its key; false when the game has the pad or
  // the control means no key.
  bool press(PadControl control);

  // A dialog's wait for a control (キー設定's): true when it took this one.
  std::function<bool(PadControl)> wait;
  // Whether a game is being played, not paused: the pad is then the game's.
  std::function<bool()> playing;

 private:
  QWidget* target() const;
  bool menuButton();
  bool send(QWidget& to, int key);

  QWidget& window_;
  QMenuBar& bar_;
};
