#pragma once
// The menu 記録: the top ten with their scores, each item watching that
// entry's replay; a submenu that saves an entry's replay, or the match
// finished last (さいごのたいせん), to a file; and an
// item that watches a replay file. The items are made afresh each time the
// menu opens, from what the window tells it then.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

struct RecordEntry {
  QString name;
  int score = 0;
  bool hasReplay = false;
};

class RecordMenu : public QObject {
  Q_OBJECT

 public:
  // Puts the menu on the bar in front of `before` (at the end when null).
  RecordMenu(QMenuBar& bar, QAction* before);

  std::function<std::vector<RecordEntry>()> entries;
  // Whether a replay can be watched now; saving is always possible.
  std::function<bool()> canWatch;
  std::function<void(int rank)> onWatch;
  std::function<void(int rank)> onSave;
  std::function<void()> onWatchFile;
  // Whether a match has finished in this session, to be saved.
  std::function<bool()> hasMatch;
  std::function<void()> onSaveMatch;

 private:
  void rebuild();

  QMenu* menu_;
  QMenu* save_;
};
