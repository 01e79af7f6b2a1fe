/*
 * Fills a menu bar entry with ranked records, replay saving and replay files. rebuild() asks the
 * public callbacks for the current state and makes items that pass a click back through them; it
 * runs on a language change and each time the menu is about to show.
 */
#include "menus/qt_record_menu.h"

#include <QMenu>
#include <QMenuBar>

#include "platform/qt_language.h"

namespace {

// "&" in a name would make a shortcut of the letter after it.
QString itemText(int rank, const RecordEntry& e) {
  QString name = e.name;
  name.replace("&", "&&");
  return RecordMenu::tr("%1位  %2  %3").arg(rank + 1).arg(name).arg(e.score);
}

}  // namespace

RecordMenu::RecordMenu(QMenuBar& bar, QAction* before) : QObject(&bar) {
  menu_ = new QMenu(&bar);
  bar.insertMenu(before, menu_);
  save_ = new QMenu(menu_);
  onLanguageChange(*this, [this] {
    menu_->setTitle(tr("記録(&R)"));
    save_->setTitle(tr("リプレイを保存"));
    rebuild();
  });
  connect(menu_, &QMenu::aboutToShow, this, &RecordMenu::rebuild);
}

void RecordMenu::rebuild() {
  // clear() deletes the items the menu owns, but save_ survives it, since the submenu's action
  // belongs to save_ itself; it can be added again below.
  menu_->clear();
  save_->clear();
  std::vector<RecordEntry> list = entries ? entries() : std::vector<RecordEntry>{};
  bool watchable = canWatch && canWatch();
  for (int rank = 0; rank < static_cast<int>(list.size()); ++rank) {
    const RecordEntry& e = list[rank];
    QAction* watch = menu_->addAction(itemText(rank, e));
    watch->setEnabled(e.hasReplay && watchable);
    // The rank is captured by value, because list and e are gone when the click comes.
    connect(watch, &QAction::triggered, this, [this, rank] {
      if (onWatch) onWatch(rank);
    });
    QAction* save = save_->addAction(itemText(rank, e));
    save->setEnabled(e.hasReplay);
    connect(save, &QAction::triggered, this, [this, rank] {
      if (onSave) onSave(rank);
    });
  }
  save_->addSeparator();
  QAction* match = save_->addAction(tr("さいごのたいせん"));
  match->setEnabled(hasMatch && hasMatch());
  connect(match, &QAction::triggered, this, [this] {
    if (onSaveMatch) onSaveMatch();
  });
  menu_->addSeparator();
  menu_->addMenu(save_);
  QAction* file = menu_->addAction(tr("リプレイファイルを見る…"));
  file->setEnabled(watchable);
  connect(file, &QAction::triggered, this, [this] {
    if (onWatchFile) onWatchFile();
  });
}
