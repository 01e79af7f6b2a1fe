// The main window's menus, and its other ways in besides the four game
// keys: keys that click the pause item or end a replay, and game controllers.

#include <QMenuBar>
#include <QShortcut>

#include "platform/qt_held_keys.h"
#include "platform/qt_language.h"
#include "records/settings_file.h"
#include "replays/qt_replay_file_dialog.h"
#include "duel/sitting.h"
#include "replays/replay_store.h"
#include "menus/qt_controls_menu.h"
#include "shell/qt_form1.h"
#include "menus/qt_help_menu.h"
#include "menus/qt_language_menu.h"
#include "menus/qt_record_menu.h"
#include "menus/qt_view_menu.h"
#include "menus/qt_volume_menu.h"

// Qt toggles a checkable item before it reports the click; the game's own
// handlers do the toggling, so the check mark is put back first.
void Form1::buildMenus() {
  if (!harness_.playsDemo())
    settings_ = std::make_unique<SettingsFile>(userSettingsPath(), [this](const std::string& why) { reportSettingsFault(why); });
  QMenu* koukaon = menuBar()->addMenu(QString());
  bgm_ = koukaon->addAction(QString());
  soundItem_ = koukaon->addAction(QString());
  onLanguageChange(*koukaon, [this, koukaon] {
    koukaon->setTitle(tr("おんがく(&M)"));
    bgm_->setText(tr("おんがく"));
    soundItem_->setText(tr("音"));
  });
  for (QAction* item : {bgm_, soundItem_}) {
    item->setCheckable(true);
    item->setChecked(true);
  }
  connect(bgm_, &QAction::triggered, this, [this](bool now) {
    bgm_->setChecked(!now);
    clickMenu({MenuItem::Bgm});
  });
  connect(soundItem_, &QAction::triggered, this, [this](bool now) {
    soundItem_->setChecked(!now);
    clickMenu({MenuItem::Sound});
  });
  new VolumeMenu(*koukaon, sound_.audio(), settings_.get());
  pause_ = menuBar()->addAction(shownGameText(pauseCaption_));
  pause_->setVisible(false);
  connect(pause_, &QAction::triggered, this, [this] { clickMenu({MenuItem::Pause}); });
}

// 表示 and ヘルプ stand between おんがく and the pause item. Under a demo the
// view has no settings file.
void Form1::buildViewAndHelpMenus() {
  viewMenu_ = new ViewMenu(*this, *view_, *canvas_, programDir_, settings_.get());
  viewMenu_->onColourAidClicked = [this] { clickMenu({MenuItem::ColourAid}); };
  viewMenu_->snapshot = [this] { return WindowSnapshot(geometry_); };
  menuBar()->insertMenu(pause_, viewMenu_->menu());
  auto controls = [this] { return controlsMenu_ ? controlsMenu_->controls() : defaultControls(); };
  menuBar()->insertMenu(pause_, buildHelpMenu(*this, [this] { pauseForHelp(); }, controls));
  viewMenu_->restore();
  controlsMenu_ = new ControlsMenu(*this, *viewMenu_->menu(), keyFeed_, gamepad_, settings_.get());
  controlsMenu_->onPause = [this] { clickMenu({MenuItem::Pause}); };
  controlsMenu_->beforeOpen = [this] { pauseForHelp(); };
  controlsMenu_->onPlayerTwo = [this](const Controls& controls) {
    secondFeed_.setControls(controls);
    gamepad_.setControls(controls, Player::Two);
  };
  controlsMenu_->restore();
  new LanguageMenu(*viewMenu_->menu(), programDir_, settings_.get());
}

void Form1::buildRecordMenu() {
  recordMenu_ = new RecordMenu(*menuBar(), pause_);
  recordMenu_->entries = [this] {
    std::vector<RecordEntry> list;
    for (int rank = 0; rank < kRanks; ++rank) {
      const GameState& s = game_->s;
      list.push_back({QString::fromStdString(s.hiName[rank]), s.hiScore[rank], replays_->hasEntry(rank)});
    }
    return list;
  };
  recordMenu_->canWatch = [this] { return !sitting_ && replays_->canWatch(); };
  recordMenu_->onWatch = [this](int rank) { clickMenu({MenuItem::Replay, rank}); };
  recordMenu_->onSave = [this](int rank) { saveEntryReplay(rank); };
  recordMenu_->hasMatch = [this] { return lastRound_.has_value(); };
  recordMenu_->onSaveMatch = [this] { saveMatchFromMenu(); };
  recordMenu_->onWatchFile = [this] {
    QString file = askReplayFileToOpen(this);
    if (!file.isEmpty()) watchFile(file.toStdString());
  };
}

void Form1::saveEntryReplay(int rank) {
  std::optional<Replay> replay = replays_->entry(rank);
  if (!replay) {
    showMessage(tr("%1位の記録にはリプレイがありません。").arg(rank + 1));
    return;
  }
  QString file = askReplayFileToSave(this, QString("reppora-replay-%1.txt").arg(replay->score));
  if (file.isEmpty()) return;
  if (!writeReplayFile(file.toStdString(), *replay).empty()) showMessage(tr("リプレイを保存できませんでした。") + "\n" + file);
}

// Escape ends a replay while one runs; else, besides the pause keys of the
// controls, it clicks the pause item, which answers only while it is shown;
// on the other screens it leaves fullscreen instead. It is one shortcut, as
// two of the same key would leave Qt unable to choose and neither would
// fire. A held key acts once.
void Form1::buildMenuKeys() {
  auto* held = new QtHeldKeys({Qt::Key_Escape}, this);
  auto shortcut = [this, held](int key, auto action) {
    auto* s = new QShortcut(QKeySequence(key), this);
    s->setAutoRepeat(false);
    connect(s, &QShortcut::activated, this, [held, key, action] {
      if (!held->repeated(key)) action();
    });
  };
  shortcut(Qt::Key_Escape, [this] {
    if (watchingAny()) {
      endReplay(ReplayEnd::ByViewer);
      return;
    }
    if (pause_->isVisible()) {
      clickMenu({MenuItem::Pause});
      return;
    }
    if (viewMenu_ && viewMenu_->fullscreen()) viewMenu_->toggleFullscreen();
  });
}

// A controller counts only while the window has the focus, like the
// keyboard; its pause control is the pause item's click. While a menu or a
// dialog has it, it is their keyboard (QtPadKeys) and the game sees no new
// press; Back opens the menus when no game is played.
void Form1::connectGamepad() {
  padKeys_ = std::make_unique<QtPadKeys>(*this, *menuBar());
  padKeys_->playing = [this] { return playing(); };
  padKeys_->wait = [this](PadControl control) { return controlsMenu_ && controlsMenu_->padPressed(control); };
  gamepad_.onKey = [this](Player player, Key key, bool down) {
    if (!isActiveWindow() || (down && padKeys_->navigating())) return;
    (player == Player::One ? keyFeed_ : secondFeed_).set(key, down, KeySource::Gamepad);
  };
  gamepad_.onPause = [this] {
    if (isActiveWindow() && !padKeys_->navigating()) clickMenu({MenuItem::Pause});
  };
  gamepad_.onPressed = [this](PadControl control) { padKeys_->press(control); };
  gamepad_.onRepeated = [this](PadControl control) { padKeys_->press(control); };
}

// A match plays until its result; paused, it does not.
bool Form1::playing() const {
  if (!pause_->isVisible() || !game_) return false;
  return sitting_ ? !sitting_->showsResult() && !sitting_->run().paused() : game_->s.paused == 0;
}

// Help opened during play pauses the game, so that nothing falls while the
// player reads.
void Form1::pauseForHelp() {
  if (playing()) clickMenu({MenuItem::Pause});
}
