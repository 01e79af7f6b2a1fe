// The program speaks one language at a time: in Japanese, Qt's own dialogs
// speak Japanese whatever the locale the game starts in and the game's texts
// are shown as written; in English both are English. The choice in 表示 →
// 言語 applies at once, to what is already shown, and is kept in the
// settings file. The help boxes are wide enough for their titles.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt_canvas.h"
#include "platform/qt_frame_view.h"
#include "platform/qt_language.h"
#include "menus/qt_help_menu.h"
#include "menus/qt_language_menu.h"
#include "menus/qt_view_menu.h"
#include "support/settings_files.h"

namespace {

QStringList labelsOfAFileDialog() {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList labels;
  for (QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  return labels;
}

// Every test leaves the program in Japanese, as it starts.
class LanguageTexts : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void TearDown() override { useLanguage(Language::Japanese, GAME_DIR); }
};

TEST_F(LanguageTexts, InJapaneseStandardButtonsAndTheFileDialogSpeakJapanese) {
  ASSERT_EQ(useLanguage(Language::Japanese, GAME_DIR), "")
      << "Qt's Japanese translation (qt6-translations-l10n) is not installed";
  EXPECT_EQ(QLocale().language(), QLocale::Japanese);
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Open);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "キャンセル");
  EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), "保存");
  EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), "開く");
  const QStringList labels = labelsOfAFileDialog();
  EXPECT_TRUE(labels.contains("ファイル名(&N):")) << labels.join(" | ").toStdString();
  EXPECT_FALSE(labels.contains("File &name:")) << labels.join(" | ").toStdString();
  const char* love = "愛情";
  EXPECT_EQ(shownText(GameText{love}).data(), love) << "Japanese is shown as written, not looked up";
}

TEST_F(LanguageTexts, InEnglishQtAndTheGameSpeakEnglish) {
  ASSERT_EQ(useLanguage(Language::Japanese, GAME_DIR), "");
  ASSERT_EQ(useLanguage(Language::English, GAME_DIR), "") << "the build did not make translations/reppora_en.qm";
  EXPECT_EQ(QLocale().language(), QLocale::English);
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Cancel");
  EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), "Save");
  EXPECT_TRUE(labelsOfAFileDialog().contains("File &name:"));
  EXPECT_EQ(shownText(GameText{"愛情"}), "Love");
  EXPECT_EQ(shownText(GameText{"ポルタン\nがんばって～！"}).substr(0, 7), "Portan!");
  EXPECT_EQ(shownGameText("おやすみ"), "Pause");
  QtCanvas canvas(300, 240);
  EXPECT_EQ(canvas.text(GameText{"次の"}), "Next");
}

// The view menu stands for every text already on screen: it follows the
// choice without being made again, and the choice is in the file at once.
TEST_F(LanguageTexts, TheChoiceAppliesAtOnceAndIsKept) {
  QTemporaryDir dir;
  SettingsFiles files{dir.filePath("reppora.ini").toStdString()};
  QMainWindow main;
  QtCanvas canvas(400, 300);
  auto* view = new QtFrameView(canvas, &main);
  main.setCentralWidget(view);
  ViewMenu viewMenu(main, *view, canvas, GAME_DIR, nullptr);
  LanguageMenu languageMenu(*viewMenu.menu(), GAME_DIR, &files.fresh());
  EXPECT_EQ(viewMenu.menu()->title(), "表示(&V)");
  QMenu* languages = viewMenu.menu()->actions().last()->menu();
  ASSERT_NE(languages, nullptr);
  EXPECT_EQ(languages->title(), "言語 (Language)(&L)");
  ASSERT_EQ(languages->actions().size(), 2);
  QAction* japanese = languages->actions()[0];
  QAction* english = languages->actions()[1];
  EXPECT_TRUE(japanese->isChecked());

  english->trigger();
  EXPECT_EQ(currentLanguage(), Language::English);
  EXPECT_EQ(viewMenu.menu()->title(), "&View");
  EXPECT_EQ(languages->title(), "&Language");
  EXPECT_TRUE(english->isChecked());
  EXPECT_EQ(loadLanguage(files.fresh()), Language::English);

  japanese->trigger();
  EXPECT_EQ(viewMenu.menu()->title(), "表示(&V)");
  EXPECT_EQ(loadLanguage(files.fresh()), Language::Japanese);
}

// Each text set by onLanguageChange is set again at every change, newest
// first, for as long as its owner lives: not once its owner is gone, nor
// when an earlier one of the same change ended it.
TEST_F(LanguageTexts, EveryChangeSetsTheTextsOfTheOwnersThatLive) {
  const auto change = [] {
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
  };
  std::vector<std::string> set;
  bool ending = false;
  auto gone = std::make_unique<QObject>();
  auto endedByLater = std::make_unique<QObject>();
  QObject kept;
  QObject ender;
  onLanguageChange(kept, [&] { set.push_back("kept"); });
  onLanguageChange(*gone, [&] { set.push_back("gone"); });
  onLanguageChange(*endedByLater, [&] { set.push_back("ended"); });
  onLanguageChange(ender, [&] {
    set.push_back("ender");
    if (ending) endedByLater.reset();
  });
  EXPECT_EQ(set, (std::vector<std::string>{"kept", "gone", "ended", "ender"}));

  set.clear();
  gone.reset();
  ending = true;
  change();
  EXPECT_EQ(set, (std::vector<std::string>{"ender", "kept"}));

  set.clear();
  change();
  EXPECT_EQ(set, (std::vector<std::string>{"ender", "kept"}));
}

TEST_F(LanguageTexts, AnUnknownLanguageInTheFileIsJapanese) {
  QTemporaryDir dir;
  SettingsFiles files{dir.filePath("reppora.ini").toStdString()};
  files.fresh().set("view", {{"language", "fr"}});
  EXPECT_EQ(loadLanguage(files.fresh()), Language::Japanese);
  files.fresh().set("view", {{"language", "en"}});
  EXPECT_EQ(loadLanguage(files.fresh()), Language::English);
}

TEST_F(LanguageTexts, HelpBoxesAreWideEnoughForTheirTitles) {
  QWidget window;
  for (const char* title : {"このゲームについて", "あそびかた", "About this game", "How to play"}) {
    QMessageBox* box = showHelpBox(window, title, aboutText());
    EXPECT_GE(box->width(), titleBarWidth(title, box->font())) << title;
    EXPECT_GT(titleBarWidth(title, box->font()), box->fontMetrics().horizontalAdvance(title)) << title;
    box->close();
  }
}

}  // namespace
