#include "platform/qt_fonts.h"

#include <QFont>
#include <QStringList>

#include "core/canvas.h"

void installFontSubstitutions() {
  const QStringList installed = {"MotoyaLMaru", "VL PGothic", "VL Gothic"};
  for (std::string_view name : {kFontPop, kFontMaru, kFontMaruFixed}) {
    QFont::insertSubstitutions(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), installed);
  }
}
