#pragma once
// 表示 → 言語: the game in Japanese (its own language, the default) or in
// English. A choice applies at once, to the menus, the dialogs, Qt's own
// texts and the frame's texts, and is kept in the settings file when there
// is one (under a demo there is none: --language chose already).

#include <QObject>
#include <QString>

#include "core/game_text.h"

class QAction;
class QMenu;
class SettingsFile;

class LanguageMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the submenu at the end of `menu`; settings null: nothing is kept.
  LanguageMenu(QMenu& menu, QString gameDir, SettingsFile* settings);

  void choose(Language language);

 private:
  void showChoice();

  QString gameDir_;
  SettingsFile* settings_;
  QMenu* menu_ = nullptr;
  QAction* japanese_ = nullptr;
  QAction* english_ = nullptr;
};
