// A gamepad in the menus and dialogs, from an SDL virtual controller through
// the game's own gamepad input: Back opens the menu bar when no game is
// played, the d-pad moves, the south button confirms and the east button goes
// back, in a menu, a message box and the name dialog; with none of them open
// the game's window keeps the pad.

#include <SDL.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>

#include "platform/qt_pad_keys.h"
#include "platform/sdl_gamepad.h"
#include "records/qt_form2.h"
#include "menus/qt_controls_dialog.h"
#include "support/virtual_pad.h"

namespace {

class PadKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    pad = std::make_unique<VirtualPad>();
    first = window.menuBar()->addMenu("おんがく(&M)");
    music = first->addAction("おんがく");
    sound = first->addAction("音");
    window.menuBar()->addMenu("表示(&V)")->addAction("フルスクリーン");
    keys.playing = [this] { return playing; };
    gamepad = std::make_unique<SdlGamepad>();
    gamepad->onPressed = [this](PadControl c) {
      if (!keys.press(c)) gameHad.push_back(c);
    };
    gamepad->onRepeated = [this](PadControl c) { keys.press(c); };
    gamepad->poll();
    activate(window);
  }
  void TearDown() override {
    gamepad.reset();
    pad.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // One press and release of a button, a poll each.
  void click(SDL_GameControllerButton b) {
    pad->button(b, true);
    gamepad->poll();
    pad->button(b, false);
    gamepad->poll();
  }
  // The window that the keys go to, as the window system has it.
  static void activate(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return QGuiApplication::focusWindow() == w.windowHandle(); }));
  }

  QMainWindow window;
  QtPadKeys keys{window, *window.menuBar()};
  std::unique_ptr<VirtualPad> pad;
  std::unique_ptr<SdlGamepad> gamepad;
  QMenu* first = nullptr;
  QAction* music = nullptr;
  QAction* sound = nullptr;
  bool playing = false;
  std::vector<PadControl> gameHad;
};

TEST_F(PadKeysTest, BackOpensTheMenusWhereTheDpadMovesAndSouthPicks) {
  int soundPicked = 0;
  QObject::connect(sound, &QAction::triggered, [&soundPicked] { ++soundPicked; });
  click(SDL_CONTROLLER_BUTTON_BACK);
  ASSERT_EQ(QApplication::activePopupWidget(), first);
  click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(first->activeAction(), sound);
  click(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(soundPicked, 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // Right goes on to the next menu; east goes back out of it; Back closes
  // whatever is open.
  click(SDL_CONTROLLER_BUTTON_BACK);
  click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  EXPECT_NE(QApplication::activePopupWidget(), first);
  click(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  click(SDL_CONTROLLER_BUTTON_BACK);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  click(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(soundPicked, 1);
  EXPECT_TRUE(gameHad.empty());
}

// A held direction walks down the menu as a held arrow key does.
TEST_F(PadKeysTest, AHeldDirectionRepeatsInAMenu) {
  click(SDL_CONTROLLER_BUTTON_BACK);
  pad->button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  for (int i = 0; i <= SdlGamepad::kRepeatDelay; ++i) gamepad->poll();
  EXPECT_EQ(first->activeAction(), sound);
}

// During play Back, the d-pad and the buttons are the game's, and so is
// every control on the game's window with nothing open.
TEST_F(PadKeysTest, WithNothingOpenTheGameKeepsThePad) {
  playing = true;
  click(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  playing = false;
  click(SDL_CONTROLLER_BUTTON_A);
  click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(gameHad, (std::vector<PadControl>{PadControl::Back, PadControl::South, PadControl::Left}));
  EXPECT_FALSE(keys.navigating());
}

TEST_F(PadKeysTest, SouthConfirmsAMessageBoxAndEastClosesOne) {
  for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B}) {
    QMessageBox box(QMessageBox::NoIcon, "あそびかた", "ふたつ組のピースが落ちてきます。", QMessageBox::Ok, &window);
    activate(box);
    EXPECT_TRUE(keys.navigating());
    click(b);
    EXPECT_FALSE(box.isVisible()) << b;
    EXPECT_EQ(box.result(), QMessageBox::Ok) << b;
  }
  EXPECT_TRUE(gameHad.empty());
}

// The name field holds the focus; the d-pad moves it to the confirm button,
// which south presses. South on the field confirms nothing, as Enter there
// does not, and east does not close the dialog, which has no way out but
// its button.
TEST_F(PadKeysTest, TheNameDialogIsConfirmedFromThePad) {
  Form2 dialog(&window);
  QStringList confirmed;
  dialog.onConfirm = [&confirmed](const QString& name) { confirmed << name; };
  dialog.open("ポルタン！入れてよかったね！");
  activate(dialog);
  auto* field = dialog.findChild<QLineEdit*>();
  ASSERT_TRUE(field->hasFocus());
  field->setText("くぬ");
  click(SDL_CONTROLLER_BUTTON_A);
  click(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(confirmed.isEmpty());
  EXPECT_TRUE(dialog.isVisible());
  click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_TRUE(dialog.findChild<QPushButton*>()->hasFocus());
  EXPECT_EQ(field->text(), "くぬ");
  click(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(confirmed, QStringList{"くぬ"});
}

// キー設定 from the pad alone: it opens with the focus on its first button,
// the d-pad walks the buttons' grid as it is laid out, south on an
// action's gamepad button waits, and every control pressed then is the
// wait's (east too, refused as the turn's); once it is bound, east closes
// the dialog.
TEST_F(PadKeysTest, KeySettingsAreSetFromThePad) {
  ControlsDialog dialog(PlayersControls{}, &window);
  keys.wait = [&dialog](PadControl c) { return dialog.padPressed(c); };
  activate(dialog);
  ASSERT_TRUE(dialog.keyButton(Action::Left)->hasFocus()) << "the dialog opens on its first button";
  click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  QPushButton* left = dialog.padButton(Action::Left);
  ASSERT_TRUE(left->hasFocus());
  click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_TRUE(dialog.padButton(Action::Right)->hasFocus()) << "down the column, not on in the Tab order";
  click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_TRUE(dialog.keyButton(Action::Right)->hasFocus());
  click(SDL_CONTROLLER_BUTTON_DPAD_UP);
  click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  ASSERT_TRUE(left->hasFocus());
  click(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(left->text(), "ボタンをおしてね…");
  click(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(dialog.message(), "「右のボタン (B)」はもう「まわす」につかっています。");
  EXPECT_TRUE(dialog.isVisible());
  click(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(dialog.controls().padsOf(Action::Left), std::vector<PadControl>{PadControl::North});
  EXPECT_EQ(left->text(), "上のボタン (Y)");
  click(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(dialog.isVisible());
}

// リプレイファイルを見る's dialog (Qt's own): the shoulder walks from control
// to control, out of the side bar's list too, to the list of files, where
// south opens the one file, current there but not yet chosen.
TEST_F(PadKeysTest, AFileIsChosenFromThePad) {
  QTemporaryDir dir;
  std::ofstream(dir.filePath("reppora-replay-120.txt").toStdString()) << "replay\n";
  QFileDialog dialog(&window, "リプレイファイルを見る", dir.path());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  activate(dialog);
  QAbstractItemView* list = nullptr;
  for (const char* name : {"listView", "treeView"})
    if (auto* view = dialog.findChild<QAbstractItemView*>(name); view && view->isVisible()) list = view;
  ASSERT_NE(list, nullptr) << "the files' list or the files' table";
  ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) == 1; }));
  for (int steps = 0; steps < 20 && !list->hasFocus(); ++steps) click(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  ASSERT_TRUE(list->hasFocus()) << "the shoulder reaches the list past the side bar's list";
  click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_TRUE(list->hasFocus()) << "in a list the d-pad stays in it";
  click(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.selectedFiles(), QStringList{dir.filePath("reppora-replay-120.txt")});
}

}  // namespace
