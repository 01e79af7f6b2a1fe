// The キー設定 dialog offscreen: a key pressed on an action's button becomes
// its binding, a key or control of another action is refused with a word,
// Escape stops waiting, the defaults come back with one button. Through the
// menu item the controls reach the key feed and are kept in the settings
// file beside the view settings, and read back in the next window.

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt_key_feed.h"
#include "platform/sdl_gamepad.h"
#include "menus/qt_controls_dialog.h"
#include "menus/qt_controls_menu.h"
#include "menus/qt_play_settings.h"
#include "menus/qt_view_settings.h"
#include "support/settings_files.h"

namespace {

class ControlsDialogTest : public ::testing::Test {
 protected:
  ControlsDialog dialog{PlayersControls{}, nullptr};
  std::vector<PlayersControls> told;
  void SetUp() override {
    dialog.onChanged = [this](const PlayersControls& c) { told.push_back(c); };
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
  EXPECT_EQ(told.back(), dialog.players());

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
  QTest::keyClick(dialog.keyButton(Action::Left), Qt::Key_J);
  EXPECT_EQ(dialog.controls().keysOf(Action::Left), std::vector<int>{Qt::Key_J});
  EXPECT_EQ(dialog.message(), "");

  press(dialog.keyButton(Action::Down), Qt::Key_F11);
  EXPECT_EQ(dialog.message(), "そのキーはつかえません。");
  QTest::keyClick(dialog.keyButton(Action::Down), Qt::Key_Escape);
  EXPECT_EQ(dialog.keyButton(Action::Down)->text(), "↓");
  EXPECT_EQ(dialog.controls().keysOf(Action::Down), std::vector<int>{Qt::Key_Down});
  EXPECT_TRUE(dialog.isVisible()) << "Escape stops waiting, not the dialog";
}

TEST_F(ControlsDialogTest, AGamepadControlIsTakenOnlyWhileItsButtonWaits) {
  // No button has been clicked yet, so this control has nowhere to go and the bindings stay as
  // they were.
  dialog.padPressed(PadControl::North);
  EXPECT_EQ(dialog.controls(), defaultControls());
  QTest::mouseClick(dialog.padButton(Action::Pause), Qt::LeftButton);
  EXPECT_EQ(dialog.padButton(Action::Pause)->text(), "ボタンをおしてね…");
  // South is refused because Turn has it, but the button still waits, so Back is taken without a
  // second click.
  dialog.padPressed(PadControl::South);
  EXPECT_EQ(dialog.message(), "「下のボタン (A)」はもう「まわす」につかっています。");
  dialog.padPressed(PadControl::Back);
  EXPECT_EQ(dialog.controls().padsOf(Action::Pause), std::vector<PadControl>{PadControl::Back});
  EXPECT_EQ(dialog.padButton(Action::Pause)->text(), "BACK");
  // Taking Back ended the waiting, so a key typed on the gamepad button must not slip into Pause's
  // keys.
  QTest::keyClick(dialog.padButton(Action::Pause), Qt::Key_Z);
  EXPECT_EQ(dialog.controls().keysOf(Action::Pause), defaultControls().keysOf(Action::Pause));
}

// Escape stops a wait for a gamepad control as it stops one for a key,
// wherever the focus is; only when nothing waits does it close the dialog.
TEST_F(ControlsDialogTest, EscapeStopsAGamepadWaitAndThenClosesTheDialog) {
  QPushButton* turn = dialog.padButton(Action::Turn);
  for (QWidget* focus : {static_cast<QWidget*>(turn), static_cast<QWidget*>(dialog.defaultsButton())}) {
    QTest::mouseClick(turn, Qt::LeftButton);
    ASSERT_EQ(turn->text(), "ボタンをおしてね…");
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape stops waiting, not the dialog";
    EXPECT_EQ(turn->text(), "下のボタン (A) / 右のボタン (B)");
    dialog.padPressed(PadControl::North);
    EXPECT_EQ(dialog.controls(), defaultControls()) << "nothing waits any more";
  }
  QTest::keyClick(turn, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(told.empty());
}

// The keypad's Enter is a key of its own beside Return.
TEST_F(ControlsDialogTest, KeypadEnterIsAKeyApartFromReturn) {
  press(dialog.keyButton(Action::Right), Qt::Key_Return);
  QTest::mouseClick(dialog.keyButton(Action::Down), Qt::LeftButton);
  QTest::keyClick(dialog.keyButton(Action::Down), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(dialog.message(), "");
  EXPECT_EQ(dialog.controls().keysOf(Action::Right), std::vector<int>{Qt::Key_Return});
  EXPECT_EQ(dialog.controls().keysOf(Action::Down), std::vector<int>{Qt::Key_Enter});
  EXPECT_EQ(dialog.keyButton(Action::Right)->text(), "Enter");
  EXPECT_EQ(dialog.keyButton(Action::Down)->text(), "テンキー Enter");
}

// A key held since before the button was clicked repeats; its repeats are
// no new press, and the button waits on for one.
TEST_F(ControlsDialogTest, AnAutoRepeatedPressIsNotTaken) {
  QPushButton* turn = dialog.keyButton(Action::Turn);
  QTest::mouseClick(turn, Qt::LeftButton);
  for (Qt::Key held : {Qt::Key_Z, Qt::Key_Left}) {
    QKeyEvent repeat(QEvent::KeyPress, held, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(turn, &repeat);
  }
  EXPECT_EQ(dialog.controls(), defaultControls());
  EXPECT_EQ(dialog.message(), "") << "a repeat of a key another action has is not refused either";
  EXPECT_EQ(turn->text(), "キーをおしてね…");
  QTest::keyClick(turn, Qt::Key_X);
  EXPECT_EQ(dialog.controls().keysOf(Action::Turn), std::vector<int>{Qt::Key_X});
}

TEST_F(ControlsDialogTest, OneButtonBringsBackTheDefaults) {
  press(dialog.keyButton(Action::Turn), Qt::Key_X);
  QTest::mouseClick(dialog.padButton(Action::Down), Qt::LeftButton);
  dialog.padPressed(PadControl::Up);
  ASSERT_NE(dialog.controls(), defaultControls());
  QTest::mouseClick(dialog.defaultsButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.controls(), defaultControls());
  EXPECT_EQ(told.back(), PlayersControls{});
  EXPECT_EQ(dialog.keyButton(Action::Turn)->text(), "スペース");

  // A button that waited when the defaults came back waits no more.
  QTest::mouseClick(dialog.keyButton(Action::Left), Qt::LeftButton);
  QTest::mouseClick(dialog.defaultsButton(), Qt::LeftButton);
  QTest::keyClick(dialog.keyButton(Action::Left), Qt::Key_J);
  EXPECT_EQ(dialog.controls(), defaultControls());
  EXPECT_EQ(dialog.keyButton(Action::Left)->text(), "←");
}

// Player two's column: A D S W and no pause key of its own; a key is refused
// when either player has it, naming the other player when it is theirs; a
// gamepad control is refused only within the player's own, as each plays on
// a gamepad of their own.
TEST_F(ControlsDialogTest, PlayerTwosColumnSharesNoKeyWithPlayerOne) {
  const std::pair<Action, const char*> shown[] = {
      {Action::Left, "A"}, {Action::Right, "D"}, {Action::Down, "S"}, {Action::Turn, "W"}, {Action::Pause, "なし"}};
  for (auto [action, caption] : shown) {
    EXPECT_EQ(dialog.keyButton(action, Player::Two)->text(), caption);
    EXPECT_EQ(dialog.padButton(action, Player::Two)->text(), dialog.padButton(action)->text());
  }

  press(dialog.keyButton(Action::Turn, Player::Two), Qt::Key_Space);
  EXPECT_EQ(dialog.message(), "「スペース」はもうプレイヤー1の「まわす」につかっています。");
  press(dialog.keyButton(Action::Pause), Qt::Key_A);
  EXPECT_EQ(dialog.message(), "「A」はもうプレイヤー2の「左へうごかす」につかっています。");
  press(dialog.keyButton(Action::Turn, Player::Two), Qt::Key_D);
  EXPECT_EQ(dialog.message(), "「D」はもう「右へうごかす」につかっています。");
  EXPECT_TRUE(told.empty());

  QTest::keyClick(dialog.keyButton(Action::Turn, Player::Two), Qt::Key_Q);
  QTest::mouseClick(dialog.padButton(Action::Pause, Player::Two), Qt::LeftButton);
  dialog.padPressed(PadControl::Back);
  PlayersControls expected;
  expected.of(Player::Two).bindKey(Action::Turn, Qt::Key_Q);
  expected.of(Player::Two).bindPad(Action::Pause, PadControl::Back);
  EXPECT_EQ(dialog.players(), expected);
  EXPECT_EQ(dialog.controls(), defaultControls()) << "player one's stay";
  EXPECT_EQ(dialog.keyButton(Action::Turn, Player::Two)->text(), "Q");
  // Player one takes the key player two let go; the defaults bring back both.
  press(dialog.keyButton(Action::Turn), Qt::Key_W);
  EXPECT_EQ(dialog.controls().keysOf(Action::Turn), std::vector<int>{Qt::Key_W});
  QTest::mouseClick(dialog.defaultsButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.players(), PlayersControls{});
  EXPECT_EQ(dialog.keyButton(Action::Turn, Player::Two)->text(), "W");
  EXPECT_EQ(dialog.padButton(Action::Pause, Player::Two)->text(), "START");
}

class ControlsMenuTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString ini = dir.filePath("reppora.ini");
  SettingsFiles files{ini.toStdString()};
  QMainWindow window;
  QMenu menu{"表示(&V)"};
  QtKeyFeed feed;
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
  EXPECT_TRUE(feed.isDown(Key::Left));
  Controls expected = dialog->controls();
  EXPECT_EQ(loadControls(files.fresh()), expected);
  EXPECT_EQ(loadViewSettings(files.fresh()), (ViewSettings{FrameFit::Whole, true, false})) << "the view settings stay";
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("controls/leftKeys").toString(), "J");

  QMainWindow next;
  QtKeyFeed nextFeed;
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

// Every key and control the file may name, written by hand as a player
// would, spread over the five actions; each reads as the key Qt reports.
TEST_F(ControlsMenuTest, EveryKeyAndControlNameReadsFromAHandWrittenFile) {
  struct KeyRow {
    std::string name;
    int key;
    std::string caption;
  };
  std::vector<KeyRow> keyRows = {
      {"Left", Qt::Key_Left, "←"},         {"Right", Qt::Key_Right, "→"},
      {"Up", Qt::Key_Up, "↑"},             {"Down", Qt::Key_Down, "↓"},
      {"Space", Qt::Key_Space, "スペース"}, {"Return", Qt::Key_Return, "Enter"},
      {"Enter", Qt::Key_Enter, "テンキー Enter"}, {"Backspace", Qt::Key_Backspace, "BackSpace"},
      {"Insert", Qt::Key_Insert, "Insert"}, {"Delete", Qt::Key_Delete, "Delete"},
      {"Home", Qt::Key_Home, "Home"},       {"End", Qt::Key_End, "End"},
      {"PageUp", Qt::Key_PageUp, "PageUp"}, {"PageDown", Qt::Key_PageDown, "PageDown"},
      {"Pause", Qt::Key_Pause, "Pause"},    {"Shift", Qt::Key_Shift, "Shift"},
      {"Ctrl", Qt::Key_Control, "Ctrl"},    {"Comma", Qt::Key_Comma, ","},
      {"Minus", Qt::Key_Minus, "-"},        {"Period", Qt::Key_Period, "."},
      {"Slash", Qt::Key_Slash, "/"},        {"Semicolon", Qt::Key_Semicolon, ";"},
      {"BracketLeft", Qt::Key_BracketLeft, "["}, {"BracketRight", Qt::Key_BracketRight, "]"},
      {"F1", Qt::Key_F1, "F1"},   {"F2", Qt::Key_F2, "F2"},   {"F3", Qt::Key_F3, "F3"},
      {"F4", Qt::Key_F4, "F4"},   {"F5", Qt::Key_F5, "F5"},   {"F6", Qt::Key_F6, "F6"},
      {"F7", Qt::Key_F7, "F7"},   {"F8", Qt::Key_F8, "F8"},   {"F9", Qt::Key_F9, "F9"},
      {"F10", Qt::Key_F10, "F10"}, {"F12", Qt::Key_F12, "F12"},
  };
  // Letters and digits are named and shown as themselves.
  for (char c = 'A'; c <= 'Z'; ++c) keyRows.push_back({std::string(1, c), Qt::Key_A + (c - 'A'), std::string(1, c)});
  for (char c = '0'; c <= '9'; ++c) keyRows.push_back({std::string(1, c), Qt::Key_0 + (c - '0'), std::string(1, c)});
  const struct {
    const char* name;
    PadControl control;
    const char* caption;
  } padRows[] = {
      {"left", PadControl::Left, "十字キー ←"},       {"right", PadControl::Right, "十字キー →"},
      {"up", PadControl::Up, "十字キー ↑"},           {"down", PadControl::Down, "十字キー ↓"},
      {"south", PadControl::South, "下のボタン (A)"}, {"east", PadControl::East, "右のボタン (B)"},
      {"west", PadControl::West, "左のボタン (X)"},   {"north", PadControl::North, "上のボタン (Y)"},
      {"back", PadControl::Back, "BACK"},             {"start", PadControl::Start, "START"},
      {"leftShoulder", PadControl::LeftShoulder, "LB"}, {"rightShoulder", PadControl::RightShoulder, "RB"},
      {"leftStick", PadControl::LeftStick, "左スティック押しこみ"},
      {"rightStick", PadControl::RightStick, "右スティック押しこみ"},
      {"leftTrigger", PadControl::LeftTrigger, "LT"}, {"rightTrigger", PadControl::RightTrigger, "RT"},
  };
  ASSERT_EQ(std::size(padRows), size_t(kPadControlCount));

  std::array<std::string, kActionCount> keyWords, padWords;
  Controls expected;
  for (size_t i = 0; i < keyRows.size(); ++i) {
    const int a = int(i % kActionCount);
    keyWords[a] += (keyWords[a].empty() ? "" : " ") + keyRows[i].name;
    expected.keys[a].push_back(keyRows[i].key);
  }
  for (size_t i = 0; i < std::size(padRows); ++i) {
    const int a = int(i % kActionCount);
    padWords[a] += (padWords[a].empty() ? "" : " ") + std::string(padRows[i].name);
    expected.pads[a].push_back(padRows[i].control);
  }
  {
    std::ofstream file(ini.toStdString());
    file << "[controls]\n";
    for (Action a : kActions) {
      file << actionName(a) << "Keys=" << keyWords[int(a)] << "\n";
      file << actionName(a) << "Pad=" << padWords[int(a)] << "\n";
    }
  }
  EXPECT_EQ(loadControls(files.fresh()), expected);
  for (const KeyRow& row : keyRows) EXPECT_EQ(keyCaption(row.key), row.caption) << row.name;
  for (const auto& row : padRows) EXPECT_EQ(padCaption(row.control), row.caption) << row.name;
}

// A word twice in one list binds its key once; twice in two lists, the
// side of the file it is on is not read.
TEST_F(ControlsMenuTest, AWordRepeatedInAHandWrittenListCountsOnce) {
  Controls turnOnZ = defaultControls();
  turnOnZ.bindKey(Action::Turn, Qt::Key_Z);
  turnOnZ.bindPad(Action::Pause, PadControl::West);
  const struct {
    const char* text;
    Controls expected;
  } cases[] = {
      {"[controls]\nturnKeys=Z Z\npausePad=west  west\n", turnOnZ},
      {"[controls]\nturnKeys=Z\nleftKeys=Z\npausePad=west\ndownPad=west\n", defaultControls()},
  };
  for (const auto& c : cases) {
    std::ofstream(ini.toStdString()) << c.text;
    EXPECT_EQ(loadControls(files.fresh()), c.expected) << c.text;
  }
}

// Player two's controls are a section of their own: a file of the game
// alone reads as before for player one, and player two gets the defaults
// without the keys player one has; player two's changes are kept apart and
// leave player one's lines alone. Player two's pause keys pause too.
TEST_F(ControlsMenuTest, PlayerTwosControlsAreKeptBesideAndApartFromPlayerOnes) {
  std::ofstream(ini.toStdString()) << "[controls]\nleftKeys=A\nturnKeys=Z\n";
  Controls one = defaultControls();
  one.bindKey(Action::Left, Qt::Key_A);
  one.bindKey(Action::Turn, Qt::Key_Z);
  const PlayersControls read = loadPlayersControls(files.fresh());
  EXPECT_EQ(read.of(Player::One), one);
  EXPECT_EQ(read.of(Player::Two).keysOf(Action::Left), std::vector<int>{}) << "A is player one's";
  EXPECT_EQ(read.of(Player::Two).keysOf(Action::Right), std::vector<int>{Qt::Key_D});

  auto* controls = new ControlsMenu(window, menu, feed, gamepad, &files.fresh());
  std::vector<Controls> second;
  controls->onPlayerTwo = [&second](const Controls& c) { second.push_back(c); };
  int pauses = 0;
  controls->onPause = [&pauses] { ++pauses; };
  controls->restore();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second.back(), read.of(Player::Two));
  ControlsDialog* dialog = controls->open();
  QTest::mouseClick(dialog->keyButton(Action::Pause, Player::Two), Qt::LeftButton);
  QTest::keyClick(dialog->keyButton(Action::Pause, Player::Two), Qt::Key_Q);
  EXPECT_EQ(second.back().keysOf(Action::Pause), std::vector<int>{Qt::Key_Q});
  QSettings written(ini, QSettings::IniFormat);
  EXPECT_EQ(written.value("controls2/pauseKeys").toString(), "Q");
  EXPECT_EQ(written.value("controls2/rightKeys").toString(), "D");
  EXPECT_EQ(written.value("controls/leftKeys").toString(), "A");
  EXPECT_EQ(loadPlayersControls(files.fresh()), dialog->players());

  dialog->close();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_Q);
  EXPECT_EQ(pauses, 1);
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
