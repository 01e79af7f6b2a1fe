/*
 * Drives the name dialog through its field and its button, and checks when a name is handed over.
 * The fixture puts each name that onConfirm receives into a list, so the tests can tell no
 * confirmation from one or several. Each test calls open first, or again, as that sets the message
 * and empties the field.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "records/qt_form2.h"

namespace {

class NameDialogTest : public ::testing::Test {
 protected:
  Form2 dialog;
  QStringList confirmed;
  void SetUp() override {
    dialog.onConfirm = [this](const QString& name) { confirmed << name; };
  }
  QLineEdit* field() { return dialog.findChild<QLineEdit*>(); }
};

TEST_F(NameDialogTest, OpensWithTheRankMessageAndAnEmptyField) {
  EXPECT_EQ(dialog.label1Caption(), "ポルタン！ベスト１０に入ったよ！");
  dialog.open("ポルタン！７番！がんばったね！");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.label1Caption(), "ポルタン！７番！がんばったね！");
  // Stands for a name left from an earlier time, which the next open must clear.
  field()->setText("old");
  dialog.hide();
  dialog.open("ポルタン！1番よ！だーい好き！");
  EXPECT_TRUE(field()->text().isEmpty());
}

TEST_F(NameDialogTest, OnlyTheButtonConfirmsAndNothingElseClosesIt) {
  dialog.open("ポルタン！入れてよかったね！");
  field()->setText("くぬ");
  QTest::keyClick(field(), Qt::Key_Return);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  // Return in the field, Escape and close are tried in a row; the checks after them hold only if
  // all three were refused.
  dialog.close();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(confirmed.isEmpty());
  QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
  EXPECT_EQ(confirmed, QStringList{"くぬ"});
}

// Enter and Space on the focused button press it, as on every desktop.
TEST_F(NameDialogTest, EnterOrSpaceOnTheFocusedButtonConfirms) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    // Emptied for each key, so the comparison below also proves that one key press confirms
    // exactly once.
    confirmed.clear();
    dialog.open("ポルタン！入れてよかったね！");
    field()->setText("くぬ");
    auto* button = dialog.findChild<QPushButton*>();
    button->setFocus();
    QTest::keyClick(button, key);
    EXPECT_EQ(confirmed, QStringList{"くぬ"}) << key;
  }
}

}  // namespace
