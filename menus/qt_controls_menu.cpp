/*
 * Keeps one set of controls in step between the settings file, the dialog, the key feed, the
 * gamepads and the pause shortcuts. Controls from the constructor, restore() and the dialog all
 * pass through use(), which hands them out and rebuilds the shortcuts. Saving happens only on the
 * dialog's changes, so restoring writes nothing back.
 */
#include "menus/qt_controls_menu.h"

#include <QMenu>
#include <QShortcut>

#include "platform/qt_held_keys.h"
#include "platform/qt_key_feed.h"
#include "platform/qt_language.h"
#include "platform/sdl_gamepad.h"
#include "menus/qt_controls_dialog.h"
#include "menus/qt_play_settings.h"

ControlsMenu::ControlsMenu(QWidget& window, QMenu& menu, QtKeyFeed& keyFeed, SdlGamepad& gamepad,
                           SettingsFile* settings)
    : QObject(&window), window_(window), keyFeed_(keyFeed), gamepad_(gamepad), settings_(settings) {
  menu.addSeparator();
  QAction* item = menu.addAction(QString());
  // The dialog is made with the texts of its language; a change makes a
  // new one at the next opening.
  onLanguageChange(*item, [this, item] {
    item->setText(tr("キー設定…(&K)"));
    // A dialog that is on screen is kept, so a wait for a key in it is not cut off.
    if (dialog_ && !dialog_->isVisible()) {
      delete dialog_;
      dialog_ = nullptr;
    }
  });
  connect(item, &QAction::triggered, this, [this] { open(); });
  // Puts the default controls to work until restore() reads others.
  use(controls_);
}

bool ControlsMenu::padPressed(PadControl control) {
  return dialog_ && dialog_->isVisible() && dialog_->padPressed(control);
}

void ControlsMenu::restore() {
  if (settings_) use(loadPlayersControls(*settings_));
}

ControlsDialog* ControlsMenu::open() {
  if (beforeOpen) beforeOpen();
  if (!dialog_) {
    dialog_ = new ControlsDialog(controls_, &window_);
    dialog_->onChanged = [this](const PlayersControls& controls) {
      use(controls);
      if (settings_) savePlayersControls(*settings_, controls);
    };
  }
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
  return dialog_;
}

// A held key clicks the pause once.
void ControlsMenu::use(const PlayersControls& controls) {
  controls_ = controls;
  keyFeed_.setControls(controls.of(Player::One));
  gamepad_.setControls(controls.of(Player::One));
  if (onPlayerTwo) onPlayerTwo(controls.of(Player::Two));
  // The old shortcuts must go before new ones are made: two on the same key in one window are
  // ambiguous to Qt, and activated() would not be sent.
  for (QShortcut* s : pauseKeys_) delete s;
  pauseKeys_.clear();
  delete heldPauseKeys_;
  std::vector<int> keys = controls.of(Player::One).keysOf(Action::Pause);
  const std::vector<int>& second = controls.of(Player::Two).keysOf(Action::Pause);
  keys.insert(keys.end(), second.begin(), second.end());
  heldPauseKeys_ = new QtHeldKeys(QList<int>(keys.begin(), keys.end()), this);
  for (int key : keys) {
    auto* s = new QShortcut(QKeySequence(key), &window_);
    s->setAutoRepeat(false);
    // heldPauseKeys_ is read at the key press, so the lambda asks the object made below the last
    // deletion.
    connect(s, &QShortcut::activated, this, [this, key] {
      if (!heldPauseKeys_->repeated(key) && onPause) onPause();
    });
    pauseKeys_.push_back(s);
  }
}
