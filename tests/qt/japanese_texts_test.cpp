// Qt's own dialogs speak Japanese whatever the locale the game starts in,
// and the help boxes are wide enough for their titles.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "platform/qt_japanese_texts.h"
#include "menus/qt_help_menu.h"

namespace {

// The translation is installed once for the whole suite and its result kept in a static, which the
// tests share.
class JapaneseTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // English is set first, so Japanese found later can only come from the call below, not from
    // the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installed_ = useJapaneseQtTexts(*qApp);
  }
  static bool installed_;
};

bool JapaneseTexts::installed_ = false;

TEST_F(JapaneseTexts, StandardButtonsAndTheFileDialogSpeakJapanese) {
  // Stops the test here, since without the translation each text below would fail for this one
  // reason.
  ASSERT_TRUE(installed_) << "Qt's Japanese translation (qt6-translations-l10n) is not installed";
  EXPECT_EQ(QLocale().language(), QLocale::Japanese);
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Open);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "キャンセル");
  EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), "保存");
  EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), "開く");

  QFileDialog dialog;
  // Qt's own dialog is needed: its labels are widgets that findChildren can read, which a native
  // dialog does not offer.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList labels;
  for (QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains("ファイル名(&N):")) << labels.join(" | ").toStdString();
  EXPECT_FALSE(labels.contains("File &name:")) << labels.join(" | ").toStdString();
}

TEST_F(JapaneseTexts, HelpBoxesAreWideEnoughForTheirTitles) {
  QWidget window;
  for (const char* title : {"このゲームについて", "あそびかた"}) {
    QMessageBox* box = showHelpBox(window, title, aboutText());
    EXPECT_GE(box->width(), titleBarWidth(title, box->font())) << title;
    // Keeps the check above honest: a titleBarWidth of 0 would pass there, so it must also exceed
    // the bare text of the title.
    EXPECT_GT(titleBarWidth(title, box->font()), box->fontMetrics().horizontalAdvance(title)) << title;
    box->close();
  }
}

}  // namespace
