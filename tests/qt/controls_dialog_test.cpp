// The キー設定 dialog offscreen: a key pressed on an action's button becomes
// its binding, a key or control of another action is refused with a word,
// Escape stops waiting, the defaults come back with one button. Through the
// menu item the controls reach the key feed and are kept in the settings
// file beside the view settings, and read back in the next window.

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt_key_feed.h"
#include "platform/sdl_gamepad.h"
#include "shell/qt_controls_dialog.h"
#include "shell/qt_controls_menu.h"
#include "shell/qt_play_settings.h"
#include "shell/qt_view_settings.h"
#include "support/settings_files.h"

namespace {

class ControlsDialogTest : public ::testing::Test {
 protected:
  ControlsDialog dialog{defaultControls(), nullptr};
  std::vector<Controls> told;
  void SetUp() override {
    dialog.onChanged = [this](const Controls& c) { told.push_back(c); };
    dialog.show();
  }
  void press(QPushButton* button, int key) {
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, static_cast<Qt::Key>(key));
  }
};

TEST_F(ControlsDialogTest, AKeyPressedOnAnActionsButtonBecomesItsKey) {
  QPushButton* turn = dialog.keyButton(Action::Turn);
  EXPECT_EQ(turn->text(), "スペース");
  QTest::mouseClick(turn, Qt::LeftButton);
  EXPECT_EQ(turn->text(), "キーをおしてね…");
  QTest::keyClick(turn, Qt::Key_Z);
  EXPECT_EQ(dialog.controls().keysOf(Action::Turn), std::vector<int>{Qt::Key_Z});
  EXPECT_EQ(turn->text(), "Z");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told.back(), dialog.controls());

  // Keys that would click the button or move the focus are taken too.
  press(dialog.keyButton(Action::Left), Qt::Key_Space);
  press(dialog.keyButton(Action::Right), Qt::Key_Return);
  EXPECT_EQ(dialog.controls().keysOf(Action::Left), std::vector<int>{Qt::Key_Space});
  EXPECT_EQ(dialog.controls().keysOf(Action::Right), std::vector<int>{Qt::Key_Return});
  EXPECT_EQ(dialog.keyButton(Action::Pause)->text(), "P / Pause");
}

TEST_F(ControlsDialogTest, AKeyOfAnotherActionIsRefusedWithAWord) {
  press(dialog.keyButton(Action::Left), Qt::Key_Space);
  EXPECT_EQ(dialog.controls(), defaultControls());
  EXPECT_EQ(dialog.message(), "「スペース」はもう「まわす」につかっています。");
  EXPECT_TRUE(told.empty());
  // Still waiting: the next key is taken.
  QTest::keyClick(dialog.keyButton(Action::Left), Qt::Key_A);
  EXPECT_EQ(dialog.controls().keysOf(Action::Left), std::vector<int>{Qt::Key_A});
  EXPECT_EQ(dialog.message(), "");

  press(dialog.keyButton(Action::Down), Qt::Key_F11);
  EXPECT_EQ(dialog.message(), "そのキーはつかえません。");
  QTest::keyClick(dialog.keyButton(Action::Down), Qt::Key_Escape);
  EXPECT_EQ(dialog.keyButton(Action::Down)->text(), "↓");
  EXPECT_EQ(dialog.controls().keysOf(Action::Down), std::vector<int>{Qt::Key_Down});
  EXPECT_TRUE(dialog.isVisible()) << "Escape stops waiting, not the dialog";
}

TEST_F(ControlsDialogTest, AGamepadControlIsTakenOnlyWhileItsButtonWaits) {
  dialog.padPressed(PadControl::North);
  EXPECT_EQ(dialog.controls(), defaultControls());
  QTest::mouseClick(dialog.padButton(Action::Pause), Qt::LeftButton);
  EXPECT_EQ(dialog.padButton(Action::Pause)->text(), "ボタンをおしてね…");
  dialog.padPressed(PadControl::South);
  EXPECT_EQ(dialog.message(), "「下のボタン (A)」はもう「まわす」につかっています。");
  dialog.padPressed(PadControl::Back);
  EXPECT_EQ(dialog.controls().padsOf(Action::Pause), std::vector<PadControl>{PadControl::Back});
  EXPECT_EQ(dialog.padButton(Action::Pause)->text(), "BACK");
  QTest::keyClick(dialog.padButton(Action::Pause), Qt::Key_Z);
  EXPECT_EQ(dialog.controls().keysOf(Action::Pause), defaultControls().keysOf(Action::Pause));
}

TEST_F(ControlsDialogTest, OneButtonBringsBackTheDefaults) {
  press(dialog.keyButton(Action::Turn), Qt::Key_X);
  QTest::mouseClick(dialog.padButton(Action::Down), Qt::LeftButton);
  dialog.padPressed(PadControl::Up);
  ASSERT_NE(dialog.controls(), defaultControls());
  QTest::mouseClick(dialog.defaultsButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.controls(), defaultControls());
  EXPECT_EQ(told.back(), defaultControls());
  EXPECT_EQ(dialog.keyButton(Action::Turn)->text(), "スペース");
}

class ControlsMenuTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString ini = dir.filePath("reppora.ini");
  SettingsFiles files{ini.toStdString()};
  QMainWindow window;
  QMenu menu{"表示(&V)"};
  KeyState keys;
  QtKeyFeed feed{keys};
  SdlGamepad gamepad;
};

TEST_F(ControlsMenuTest, ChangesReachTheGameAndComeBackInTheNextWindow) {
  saveViewSettings(files.fresh(), {FrameFit::Whole, true, false});
  auto* controls = new ControlsMenu(window, menu, feed, gamepad, &files.fresh());
  controls->restore();
  QAction* item = menu.actions().back();
  EXPECT_EQ(item->text(), "キー設定…(&K)");
  int opened = 0;
  controls->beforeOpen = [&opened] { ++opened; };
  item->trigger();
  EXPECT_EQ(opened, 1);
  ControlsDialog* dialog = controls->open();
  QTest::mouseClick(dialog->keyButton(Action::Left), Qt::LeftButton);
  QTest::keyClick(dialog->keyButton(Action::Left), Qt::Key_J);
  QTest::mouseClick(dialog->padButton(Action::Turn), Qt::LeftButton);
  dialog->padPressed(PadControl::West);

  QKeyEvent j(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier);
  EXPECT_TRUE(feed.keyEvent(j));
  EXPECT_TRUE(keys.isDown(Key::Left));
  Controls expected = dialog->controls();
  EXPECT_EQ(loadControls(files.fresh()), expected);
  EXPECT_EQ(loadViewSettings(files.fresh()), (ViewSettings{FrameFit::Whole, true, false})) << "the view settings stay";
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("controls/leftKeys").toString(), "J");

  QMainWindow next;
  KeyState nextKeys;
  QtKeyFeed nextFeed{nextKeys};
  auto* again = new ControlsMenu(next, menu, nextFeed, gamepad, &files.fresh());
  again->restore();
  EXPECT_EQ(again->controls(), expected);
  EXPECT_TRUE(nextFeed.keyEvent(j));
}

// Under a demo there is no settings file: the defaults hold whatever the
// player chose, and nothing is written.
TEST_F(ControlsMenuTest, WithoutASettingsFileTheDefaultsHold) {
  Controls mine = defaultControls();
  mine.bindKey(Action::Turn, Qt::Key_Z);
  saveControls(files.fresh(), mine);
  auto* controls = new ControlsMenu(window, menu, feed, gamepad, nullptr);
  controls->restore();
  EXPECT_EQ(controls->controls(), defaultControls());
  ControlsDialog* dialog = controls->open();
  QTest::mouseClick(dialog->keyButton(Action::Turn), Qt::LeftButton);
  QTest::keyClick(dialog->keyButton(Action::Turn), Qt::Key_X);
  EXPECT_EQ(loadControls(files.fresh()), mine);
}

TEST_F(ControlsMenuTest, NonsenseInTheFileGivesTheDefaults) {
  {
    QSettings s(ini, QSettings::IniFormat);
    s.setValue("controls/leftKeys", "Hyper");
    s.setValue("controls/turnPad", 7);
    s.setValue("volume/music", "loud");
    s.setValue("volume/effects", 150);
  }
  EXPECT_EQ(loadControls(files.fresh()), defaultControls());
  EXPECT_EQ(loadVolume(files.fresh()), Volume{});
  saveVolume(files.fresh(), {0, 35});
  EXPECT_EQ(loadVolume(files.fresh()), (Volume{0, 35}));
}

}  // namespace
