/*
 * Each picture index is mapped to a file name and an expected size, and the files are loaded,
 * checked and converted in turn until one fails.
 */
#include "platform/qt_picture_files.h"

#include <QCoreApplication>

namespace {

struct PictureFile {
  QString name;
  int width, height;
};

// The ranges rely on PictureId's order: sheets from 0, then the faces, the title and the last
// sheet; Face0 + 1 gives face1.png.
PictureFile pictureFile(int index) {
  if (index < static_cast<int>(PictureId::Face0)) return {QStringLiteral("sheet%1.png").arg(index), 120, 96};
  if (index < static_cast<int>(PictureId::Title)) {
    return {QStringLiteral("face%1.png").arg(index - static_cast<int>(PictureId::Face0)), 100, 73};
  }
  if (index == static_cast<int>(PictureId::Title)) return {QStringLiteral("title.png"), 200, 145};
  return {QStringLiteral("sheet10.png"), 120, 96};
}

}  // namespace

PictureFiles readPictureFiles(const QString& gameDir) {
  PictureFiles files;
  files.icon.load(gameDir + QStringLiteral("/assets/icon.png"));
  for (int i = 0; i < kPictureCount; ++i) {
    PictureFile file = pictureFile(i);
    QString path = gameDir + QStringLiteral("/assets/") + file.name;
    QImage picture;
    if (!picture.load(path)) {
      files.error = QCoreApplication::translate("PictureFiles", "画像ファイル %1 を読み込めません。").arg(path);
      // Pictures read before the failure stay filled and the later ones null, so look at error
      // before using any.
      return files;
    }
    if (picture.width() != file.width || picture.height() != file.height) {
      files.error =
          QCoreApplication::translate("PictureFiles", "画像ファイル %1 の大きさが %2 x %3 ではありません。")
              .arg(path)
              .arg(file.width)
              .arg(file.height);
      return files;
    }
    files.pictures[static_cast<size_t>(i)] = picture.convertToFormat(QImage::Format_RGB32);
  }
  return files;
}

std::future<PictureFiles> startReadingPictureFiles(const QString& gameDir) {
  // async copies gameDir for its thread, and the returned future's destructor waits for the
  // reading to end.
  return std::async(std::launch::async, readPictureFiles, gameDir);
}
