/*
 * Builds a menu whose two entries each open a non-modal message box over the window. Strings stay
 * in Japanese as translation keys and are looked up only when shown: menu labels in a
 * language-change callback, box contents at the click. A box already open therefore keeps the
 * language it was opened in.
 */
#include "shell/qt_help_menu.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/qt_language.h"
#include "shell/version.h"

namespace {

QString text(const char* japanese) { return QCoreApplication::translate("HelpMenu", japanese); }

}  // namespace

// Only marked for translation here, so it holds the Japanese source; pass it through text() before
// showing it.
const char* const kHowToPlay = QT_TRANSLATE_NOOP(
    "HelpMenu",
    "ふたつ組のピースが落ちてきます。動かして、まわして、積みましょう。\n"
    "同じ色のピースがくっつくと消え、続けて消えると連鎖で点が増えます。\n"
    "出てきたピースが一段も落ちずに止まるとゲームオーバーです。\n"
    "\n"
    "キーボード\n"
    "  ← →　ピースを動かす\n"
    "  ↓　はやく落とす\n"
    "  スペース　まわす／ゲームをはじめる\n"
    "  P、Esc、Pause　おやすみ（一時停止）とあそぶ（再開）\n"
    "  F11　フルスクリーン\n"
    "\n"
    "ゲームパッド\n"
    "  十字キー・左スティック　動かす、↓ではやく落とす\n"
    "  A・B（下と右のボタン）　まわす／はじめる\n"
    "  Start　おやすみとあそぶ\n"
    "\n"
    "愛情は点数、レベルは消したピース10個ごとにひとつ上がります。");

QString aboutText() {
  // The version goes in after the lookup, so each translation must keep its %1.
  return text(QT_TRANSLATE_NOOP("HelpMenu",
                                "れっぽら  ポルタン\nReppora %1\n\n"
                                "落ちものパズルゲーム。\n"
                                "ライセンス: MIT License"))
      .arg(kVersion);
}

int titleBarWidth(const QString& title, const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  // Multiplying before dividing keeps the integer quarter: an advance of 100 and a height of 20
  // give 125 + 160 = 285 pixels.
  QFontMetrics metrics(bold);
  // A window manager's title font is often larger than the dialogs' font.
  return metrics.horizontalAdvance(title) * 5 / 4 + 8 * metrics.height();
}

// A message box is only as wide as its text and buttons, which leaves a short
// title cut by the title bar; a spacer across the box's grid widens it.
QMessageBox* showHelpBox(QWidget& window, const QString& title, const QString& text) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, &window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  // Relies on QMessageBox laying itself out in a grid; with another layout the box still opens,
  // just not widened.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    auto* spacer = new QSpacerItem(titleBarWidth(title, box->font()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // rowCount() is the first row past the existing ones, so the spacer overlaps nothing.
    grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
  }
  box->show();
  return box;
}

QMenu* buildHelpMenu(QWidget& window, std::function<void()> before) {
  auto* menu = new QMenu(&window);
  QAction* howToPlay = menu->addAction(QString());
  QAction* about = menu->addAction(QString());
  onLanguageChange(*menu, [menu, howToPlay, about] {
    menu->setTitle(text(QT_TRANSLATE_NOOP("HelpMenu", "ヘルプ(&H)")));
    howToPlay->setText(text(QT_TRANSLATE_NOOP("HelpMenu", "あそびかた(&P)")));
    about->setText(text(QT_TRANSLATE_NOOP("HelpMenu", "このゲームについて(&A)")));
  });
  // With the window as context, the connection ends when it is destroyed, so the captured
  // reference cannot outlive it.
  QObject::connect(howToPlay, &QAction::triggered, &window, [&window, before] {
    if (before) before();
    showHelpBox(window, text(QT_TRANSLATE_NOOP("HelpMenu", "あそびかた")), text(kHowToPlay));
  });
  QObject::connect(about, &QAction::triggered, &window, [&window, before] {
    if (before) before();
    showHelpBox(window, text(QT_TRANSLATE_NOOP("HelpMenu", "このゲームについて")), aboutText());
  });
  return menu;
}
