/*
 * Builds the help menu and the texts of its two boxes. The Japanese constants are only marked for
 * translation and pass through text() when a box or caption is made, so they follow the language
 * of that moment. howToPlay() assembles its page from the controls it is given, one line per
 * action for the keyboard and one for the gamepad, and showHelpBox() shows the result without
 * blocking the game.
 */
#include "menus/qt_help_menu.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/qt_language.h"
#include "platform/qt_pad_keys.h"
#include "core/version.h"

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the translation is not found
// and the Japanese text is shown.
QString text(const char* japanese) { return QCoreApplication::translate("HelpMenu", japanese); }

// What each action does, in the help's words.
const char* doing(Action a) {
  switch (a) {
    case Action::Left: return QT_TRANSLATE_NOOP("HelpMenu", "左へうごかす");
    case Action::Right: return QT_TRANSLATE_NOOP("HelpMenu", "右へうごかす");
    case Action::Down: return QT_TRANSLATE_NOOP("HelpMenu", "はやく落とす");
    case Action::Turn: return QT_TRANSLATE_NOOP("HelpMenu", "まわす／ゲームをはじめる");
    case Action::Pause: return QT_TRANSLATE_NOOP("HelpMenu", "おやすみ（一時停止）とあそぶ（再開）");
  }
  // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
  // when a new action lacks its words.
  return "";
}

// The final line break, with the one join() adds in howToPlay(), leaves an empty line before the
// keyboard heading.
const char* const kRules = QT_TRANSLATE_NOOP("HelpMenu",
                                             "ふたつ組のピースが落ちてきます。動かして、まわして、積みましょう。\n"
                                             "同じ色のピースがくっつくと消え、続けて消えると連鎖で点が増えます。\n"
                                             "出てきたピースが一段も落ちずに止まるとゲームオーバーです。\n");
const char* const kKeyboard = QT_TRANSLATE_NOOP("HelpMenu", "キーボード");
const char* const kGamepad = QT_TRANSLATE_NOOP("HelpMenu", "ゲームパッド（十字キーは左スティックでも）");
const char* const kFullscreenLine = QT_TRANSLATE_NOOP("HelpMenu", "  F11　フルスクリーン");
const char* const kMenuKeysLine = QT_TRANSLATE_NOOP("HelpMenu", "  Alt と下線の字　メニューをひらく");
const char* const kMenuPadLine = QT_TRANSLATE_NOOP("HelpMenu", "  %1　メニューをひらく（ゲーム中でないとき）");
const char* const kMenuMovesLine = QT_TRANSLATE_NOOP("HelpMenu", "  十字キー・%1・%2　メニューでえらぶ・決める・もどる");
const char* const kScore = QT_TRANSLATE_NOOP("HelpMenu", "愛情は点数、レベルは消したピース10個ごとにひとつ上がります。");
const char* const kOr = QT_TRANSLATE_NOOP("HelpMenu", "、");
// %1 takes the controls and %2 the action's words; a translation may swap their order but must
// keep both.
const char* const kLine = QT_TRANSLATE_NOOP("HelpMenu", "  %1　%2");
const char* const kEscape = "Esc";

// The captions of keys and controls are game texts.
QString qs(std::string_view text) { return shownGameText(text); }

template <typename T, typename Caption>
QString joined(const std::vector<T>& items, Caption caption) {
  QStringList out;
  for (const T& item : items) out << qs(caption(item));
  return out.join(text(kOr));
}

// The two-argument form of arg() fills both places in one pass, so a percent sign and digit within
// a caption is not taken for a place.
QString line(const QString& controls, Action a) { return text(kLine).arg(controls, text(doing(a))); }

}  // namespace

// Escape pauses beside the pause keys of the controls; the menu keys of the
// pad are the navigation's own.
QString howToPlay(const Controls& controls) {
  QStringList out{text(kRules), text(kKeyboard)};
  for (Action a : kActions) {
    QString keys = joined(controls.keysOf(a), [](int k) { return keyCaption(k); });
    // With a single pause key captioned P the line's controls read P、Esc.
    if (a == Action::Pause) keys += text(kOr) + QString(kEscape);
    out << line(keys, a);
  }
  // An empty entry becomes an empty line once everything is joined.
  out << text(kFullscreenLine) << text(kMenuKeysLine) << "" << text(kGamepad);
  for (Action a : kActions) out << line(joined(controls.padsOf(a), [](PadControl p) { return padCaption(p); }), a);
  out << text(kMenuPadLine).arg(qs(padCaption(QtPadKeys::kMenuControl)));
  // South fills %1, the choosing button, and East %2, the one that goes back.
  out << text(kMenuMovesLine).arg(qs(padCaption(PadControl::South)), qs(padCaption(PadControl::East)));
  out << "" << text(kScore);
  return out.join("\n");
}

QString aboutText() {
  return text(QT_TRANSLATE_NOOP("HelpMenu",
                                "れっぽら  ポルタン\nReppora %1\n\n"
                                "落ちものパズルゲーム。\n"
                                "ライセンス: MIT License"))
      .arg(kVersion);
}

// An estimate in pixels, in whole numbers: a bold title 200 wide in a font 20 high gives 200 * 5 /
// 4 + 8 * 20 = 410. Multiplying before dividing keeps the rounding below one pixel.
int titleBarWidth(const QString& title, const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  QFontMetrics metrics(bold);
  // A window manager's title font is often larger than the dialogs' font.
  return metrics.horizontalAdvance(title) * 5 / 4 + 8 * metrics.height();
}

// A message box is only as wide as its text and buttons, which leaves a short
// title cut by the title bar; a spacer across the box's grid widens it.
QMessageBox* showHelpBox(QWidget& window, const QString& title, const QString& text) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, &window);
  // The box deletes itself when closed, so a caller must not keep the returned pointer beyond
  // that.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  // The cast gives null if the box's layout is not a grid; the box is then shown without the extra
  // width.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    auto* spacer = new QSpacerItem(titleBarWidth(title, box->font()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A row past the last one, across all columns and of no height, so the spacer widens the whole
    // box without moving its contents.
    grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
  }
  box->show();
  return box;
}

// The controls come as a function called at each click, so the help shows the bindings of that
// moment. It must not be empty, while before may be. The menu belongs to the window, but putting
// it on a bar is left to the caller.
QMenu* buildHelpMenu(QWidget& window, std::function<void()> before, std::function<Controls()> controls) {
  auto* menu = new QMenu(&window);
  QAction* howTo = menu->addAction(QString());
  QAction* about = menu->addAction(QString());
  onLanguageChange(*menu, [menu, howTo, about] {
    menu->setTitle(text(QT_TRANSLATE_NOOP("HelpMenu", "ヘルプ(&H)")));
    howTo->setText(text(QT_TRANSLATE_NOOP("HelpMenu", "あそびかた(&P)")));
    about->setText(text(QT_TRANSLATE_NOOP("HelpMenu", "このゲームについて(&A)")));
  });
  QObject::connect(howTo, &QAction::triggered, &window, [&window, before, controls] {
    if (before) before();
    showHelpBox(window, text(QT_TRANSLATE_NOOP("HelpMenu", "あそびかた")), howToPlay(controls()));
  });
  QObject::connect(about, &QAction::triggered, &window, [&window, before] {
    if (before) before();
    showHelpBox(window, text(QT_TRANSLATE_NOOP("HelpMenu", "このゲームについて")), aboutText());
  });
  return menu;
}
