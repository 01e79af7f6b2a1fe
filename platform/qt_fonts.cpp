#include "platform/qt_fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

#include "core/canvas.h"

namespace {

const QString kGothic = QStringLiteral("VL PGothic");

}  // namespace

void installFontSubstitutions() {
  const QStringList installed = {"MotoyaLMaru", kGothic, "VL Gothic"};
  for (std::string_view name : {kFontPop, kFontMaru, kFontMaruFixed}) {
    QFont::insertSubstitutions(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), installed);
  }
}

// The desktop's "Sans Serif" is an alias that no font carries: Qt then sorts
// every installed font for a fallback before it can lay out a menu, and again
// for the kana that the Latin font lacks. A real Japanese family holds every
// glyph of the menus, at the size the desktop asks for.
void useJapaneseUiFont() {
  QFont font = QApplication::font();
  font.setFamilies({kGothic});
  QApplication::setFont(font);
}
