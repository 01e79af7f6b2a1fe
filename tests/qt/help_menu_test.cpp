// あそびかた lists the controls the player has set when it opens: after a
// remap in キー設定 the new keys and pad controls, and none of the old.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/qt_key_feed.h"
#include "platform/sdl_gamepad.h"
#include "menus/qt_controls_dialog.h"
#include "menus/qt_controls_menu.h"
#include "menus/qt_help_menu.h"

namespace {

// The window is declared first, so it outlives the feed, the gamepad and the menu, all of which
// are destroyed before it.
class HelpMenuTest : public ::testing::Test {
 protected:
  QMainWindow window;
  QMenu view{"表示(&V)"};
  QtKeyFeed feed;
  SdlGamepad gamepad;
  ControlsMenu* controls = new ControlsMenu(window, view, feed, gamepad, nullptr);
  // The help menu is given a function, not a copy of the controls, so a remap made after this line
  // can still reach the text.
  QMenu* help = buildHelpMenu(window, nullptr, [this] { return controls->controls(); });

  // The text of the box that あそびかた opens.
  QString howToPlayShown() {
    help->actions().front()->trigger();
    auto* box = window.findChild<QMessageBox*>();
    // The box is looked up among the window's children once the trigger has returned; with none
    // there the text is empty, so the callers' checks fail instead of reading a null pointer.
    if (!box) return {};
    QString text = box->text();
    // Deleted here so that another call finds its own box and not this one.
    delete box;
    return text;
  }
};

TEST_F(HelpMenuTest, TheDefaultsAreListed) {
  QString text = howToPlayShown();
  for (const char* line : {"  ←　左へうごかす", "  →　右へうごかす", "  ↓　はやく落とす", "  スペース　まわす／ゲームをはじめる",
                           "  P、Pause、Esc　おやすみ（一時停止）とあそぶ（再開）", "  F11　フルスクリーン",
                           "  十字キー ←　左へうごかす", "  下のボタン (A)、右のボタン (B)　まわす／ゲームをはじめる",
                           "  START　おやすみ（一時停止）とあそぶ（再開）", "  BACK　メニューをひらく（ゲーム中でないとき）"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
  EXPECT_TRUE(text.startsWith("ふたつ組のピースが落ちてきます。"));
}

TEST_F(HelpMenuTest, AfterARemapTheNewControlsAreListed) {
  ControlsDialog* dialog = controls->open();
  // The click makes the button wait, and the next key sent to it becomes the action's key.
  auto setKey = [dialog](Action a, Qt::Key key) {
    QTest::mouseClick(dialog->keyButton(a), Qt::LeftButton);
    QTest::keyClick(dialog->keyButton(a), key);
  };
  setKey(Action::Left, Qt::Key_J);  // A is player two's
  setKey(Action::Turn, Qt::Key_Up);
  QTest::mouseClick(dialog->padButton(Action::Turn), Qt::LeftButton);
  // The control is handed straight to the waiting dialog, so no real or virtual pad is needed.
  dialog->padPressed(PadControl::North);
  dialog->close();

  QString text = howToPlayShown();
  for (const char* line : {"  J　左へうごかす", "  ↑　まわす／ゲームをはじめる", "  上のボタン (Y)　まわす／ゲームをはじめる",
                           "  →　右へうごかす"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
  // The two leading spaces matter: they match the line of the key ←, while "十字キー ←" has one space
  // before its arrow and rightly stays, as only the key of Left was changed.
  for (const char* gone : {"  ←　", "スペース", "下のボタン (A)、"})
    EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << gone << "\n" << text.toStdString();
}

}  // namespace
