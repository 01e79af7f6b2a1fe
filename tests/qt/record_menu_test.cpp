// The 記録 menu: made afresh each time it opens, one item a rank with its
// name and score, watchable only with a replay and while watching is
// possible, savable whenever there is a replay.

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "menus/qt_record_menu.h"

namespace {

class RecordMenuTest : public ::testing::Test {
 protected:
  QMainWindow window;
  QAction* pause = window.menuBar()->addAction("おやすみ");
  RecordMenu* menu = new RecordMenu(*window.menuBar(), pause);
  std::vector<RecordEntry> entries;
  bool watchable = true;
  std::vector<int> watched, saved;

  void SetUp() override {
    for (int i = 0; i < 10; ++i) entries.push_back({"だよん", 300 - 20 * i, false});
    entries[0] = {"R&D", 345, true};
    entries[4] = {"くぬ", 222, true};
    menu->entries = [this] { return entries; };
    menu->canWatch = [this] { return watchable; };
    menu->onWatch = [this](int rank) { watched.push_back(rank); };
    menu->onSave = [this](int rank) { saved.push_back(rank); };
  }
  QMenu* opened() {
    QMenu* m = window.menuBar()->actions().front()->menu();
    emit m->aboutToShow();
    return m;
  }
  QMenu* saveMenu(QMenu* m) {
    for (QAction* a : m->actions()) {
      if (a->menu()) return a->menu();
    }
    return nullptr;
  }
};

TEST_F(RecordMenuTest, StandsBeforeThePauseItemAndListsTheTopTen) {
  QList<QAction*> bar = window.menuBar()->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), "記録(&R)");
  QList<QAction*> items = opened()->actions();
  ASSERT_EQ(items.size(), 13);  // ten ranks, a separator, the save menu, the file item
  EXPECT_EQ(items[0]->text(), "1位  R&&D  345");
  EXPECT_EQ(items[4]->text(), "5位  くぬ  222");
  EXPECT_EQ(items[9]->text(), "10位  だよん  120");
  EXPECT_TRUE(items[10]->isSeparator());
  EXPECT_EQ(items[11]->text(), "リプレイを保存");
  EXPECT_EQ(items[12]->text(), "リプレイファイルを見る…");
}

TEST_F(RecordMenuTest, OnlyEntriesWithAReplayAreOfferedAndWatchingWaitsForItsScreens) {
  for (bool can : {true, false}) {
    watchable = can;
    QMenu* m = opened();
    QList<QAction*> items = m->actions();
    QList<QAction*> saves = saveMenu(m)->actions();
    for (int rank = 0; rank < 10; ++rank) {
      EXPECT_EQ(items[rank]->isEnabled(), entries[rank].hasReplay && can) << rank;
      EXPECT_EQ(saves[rank]->isEnabled(), entries[rank].hasReplay) << rank;
    }
    EXPECT_EQ(items[12]->isEnabled(), can);
  }
}

TEST_F(RecordMenuTest, ItemsNameTheirRank) {
  QMenu* m = opened();
  m->actions()[4]->trigger();
  saveMenu(m)->actions()[0]->trigger();
  // A second opening makes new items that still name the right ranks.
  entries[4].hasReplay = false;
  entries[7].hasReplay = true;
  m = opened();
  m->actions()[7]->trigger();
  EXPECT_EQ(watched, (std::vector<int>{4, 7}));
  EXPECT_EQ(saved, (std::vector<int>{0}));
}

// The save menu's last item saves the match finished last, once there is one.
TEST_F(RecordMenuTest, TheMatchFinishedLastIsSavedFromTheSaveMenu) {
  int matchesSaved = 0;
  menu->onSaveMatch = [&] { ++matchesSaved; };
  for (bool finished : {false, true}) {
    menu->hasMatch = [finished] { return finished; };
    QList<QAction*> saves = saveMenu(opened())->actions();
    ASSERT_EQ(saves.size(), 12);  // ten ranks, a separator, the match
    EXPECT_TRUE(saves[10]->isSeparator());
    EXPECT_EQ(saves[11]->text(), "さいごのたいせん");
    EXPECT_EQ(saves[11]->isEnabled(), finished);
    if (finished) saves[11]->trigger();
  }
  EXPECT_EQ(matchesSaved, 1);
  EXPECT_TRUE(saved.empty()) << "the match's item saved a top-ten entry";
}

}  // namespace
