/*
 * Reads all ten sheet images into a local array before handing any to the canvas, so a failure
 * midway never leaves old and new sheets mixed.
 */
#include "platform/qt_colour_aid.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <array>

#include "platform/qt_canvas.h"

namespace {

// The nine colours of the pairs, then the nuisance piece's sheet 10.
constexpr int kSheetColours = 10;
constexpr QSize kSheetSize(120, 96);

}  // namespace

QString setColourAid(QtCanvas& canvas, const QString& gameDir, bool on) {
  const QString pattern = on ? QStringLiteral("marked%1.png") : QStringLiteral("sheet%1.png");
  std::array<QImage, kSheetColours> sheets;
  for (int n = 1; n <= kSheetColours; ++n) {
    QString path = QDir(gameDir).filePath("assets/" + pattern.arg(n));
    QImage sheet(path);
    // An unreadable file gives a null image of size 0 x 0, so this test catches it too.
    if (sheet.size() != kSheetSize) return QCoreApplication::translate("ColourAid", "%1 がよみこめません。").arg(path);
    sheets[n - 1] = sheet;
  }
  // Stops at n = 9, stored in sheets[8]; the tenth has its own picture id.
  for (int n = 1; n < kSheetColours; ++n) canvas.setPicture(sheetPicture(n), sheets[n - 1]);
  canvas.setPicture(PictureId::NuisanceSheet, sheets[kSheetColours - 1]);
  return {};
}
