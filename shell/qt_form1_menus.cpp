// The main window's menus beyond the game's own, and its other ways in
// besides the four game keys: keys that click the pause item, and game
// controllers.

#include <QMenuBar>
#include <QShortcut>

#include "platform/qt_held_keys.h"
#include "shell/qt_form1.h"
#include "shell/qt_help_menu.h"
#include "shell/qt_view_menu.h"

// 表示 and ヘルプ stand between おんがく and the pause item. Under a demo the
// view has no settings file.
void Form1::buildViewAndHelpMenus() {
  viewMenu_ = new ViewMenu(*this, *view_, *canvas_, programDir_, harness_.playsDemo() ? QString() : userSettingsFile());
  viewMenu_->onColourAidClicked = [this] { clickMenu("aid"); };
  viewMenu_->snapshot = [this] { return WindowSnapshot(geometry_); };
  menuBar()->insertMenu(pause_, viewMenu_->menu());
  menuBar()->insertMenu(pause_, buildHelpMenu(*this, [this] { pauseForHelp(); }));
  viewMenu_->restore();
}

// P, Escape and Pause click the pause item, which answers only while it is
// shown; on the other screens Escape leaves fullscreen instead. A held key
// clicks once.
void Form1::buildMenuKeys() {
  auto* held = new QtHeldKeys({Qt::Key_P, Qt::Key_Pause, Qt::Key_Escape}, this);
  auto shortcut = [this, held](int key, auto action) {
    auto* s = new QShortcut(QKeySequence(key), this);
    s->setAutoRepeat(false);
    connect(s, &QShortcut::activated, this, [held, key, action] {
      if (!held->repeated(key)) action();
    });
  };
  for (int key : {Qt::Key_P, Qt::Key_Pause}) shortcut(key, [this] { clickMenu("pause"); });
  shortcut(Qt::Key_Escape, [this] {
    if (pause_->isVisible()) {
      clickMenu("pause");
      return;
    }
    if (viewMenu_ && viewMenu_->fullscreen()) viewMenu_->toggleFullscreen();
  });
}

// A controller counts only while the window has the focus, like the
// keyboard; Start is the pause item's click.
void Form1::connectGamepad() {
  gamepad_.onKey = [this](Key key, bool down) {
    if (isActiveWindow()) keyFeed_.set(key, down);
  };
  gamepad_.onStart = [this] {
    if (isActiveWindow()) clickMenu("pause");
  };
}

// Help opened during play pauses the game, so that nothing falls while the
// player reads.
void Form1::pauseForHelp() {
  if (pause_->isVisible() && game_ && game_->s.paused == 0) clickMenu("pause");
}
