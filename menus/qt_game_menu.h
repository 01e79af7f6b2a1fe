#pragma once
// The menu ゲーム: what the title's start key starts. ひとりで is the game
// alone (the default); コンピュータとたいせん a match against her at よわい,
// ふつう or つよい; ふたりでたいせん a match of two players. One of them is
// checked; the choice is kept in reppora.ini (group "game", key "mode") for
// the next start, unless the run has no settings file (a demo). A choice
// made during a match is the next start's.

#include <QObject>
#include <array>
#include <functional>

#include "records/versus_tally.h"

class QAction;
class QMenu;
class QMenuBar;
class SettingsFile;

class GameMenu : public QObject {
  Q_OBJECT

 public:
  // Puts the menu first on the bar. `settings` may be null.
  GameMenu(QMenuBar& bar, SettingsFile* settings);

  // The choice kept in the settings, or the one given for this run, which
  // is then not written.
  void restore(std::optional<PlayMode> given);
  PlayMode mode() const { return mode_; }
  void choose(PlayMode mode);

  std::function<void(PlayMode)> onChange;

 private:
  QAction* itemOf(PlayMode mode) const;

  SettingsFile* settings_;
  PlayMode mode_;
  QAction* alone_;
  std::array<QAction*, kVersusKinds> versus_{};
};

// The choice kept in the settings file: the game alone when there is none,
// or when it cannot be read.
PlayMode loadPlayMode(const SettingsFile& ini);
