// The main window's menus beyond the game's own, and its other ways in
// besides the four game keys: keys that click the pause item, and game
// controllers.

#include <QMenuBar>
#include <QShortcut>

#include "shell/qt_controls_menu.h"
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
  QString settings = harness_.playsDemo() ? QString() : userSettingsFile();
  auto* controls = new ControlsMenu(*this, *viewMenu_->menu(), keyFeed_, gamepad_, settings);
  controls->onPause = [this] { clickMenu("pause"); };
  controls->beforeOpen = [this] { pauseForHelp(); };
  controls->restore();
}

// Escape, besides the pause keys of the controls, clicks the pause item,
// which answers only while it is shown; on the other screens Escape leaves
// fullscreen instead. A held key clicks once.
void Form1::buildMenuKeys() {
  auto shortcut = [this](int key) {
    auto* s = new QShortcut(QKeySequence(key), this);
    s->setAutoRepeat(false);
    return s;
  };
  connect(shortcut(Qt::Key_Escape), &QShortcut::activated, this, [this] {
    if (pause_->isVisible()) {
      clickMenu("pause");
      return;
    }
    if (viewMenu_ && viewMenu_->fullscreen()) viewMenu_->toggleFullscreen();
  });
}

// A controller counts only while the window has the focus, like the
// keyboard; its pause control is the pause item's click.
void Form1::connectGamepad() {
  gamepad_.onKey = [this](Key key, bool down) {
    if (isActiveWindow()) keyFeed_.set(key, down, KeySource::Gamepad);
  };
  gamepad_.onPause = [this] {
    if (isActiveWindow()) clickMenu("pause");
  };
}

// Help opened during play pauses the game, so that nothing falls while the
// player reads.
void Form1::pauseForHelp() {
  if (pause_->isVisible() && game_ && game_->s.paused == 0) clickMenu("pause");
}
