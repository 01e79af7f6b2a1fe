// Loading the picture sources from the game folder's assets.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "platform/qt_canvas.h"

namespace {

// These names decide what copyOfGameDir puts in the assets folder, so a picture left out here
// would be absent from each copy.
const char* const kFiles[] = {"sheet0.png", "sheet1.png", "sheet2.png", "sheet3.png", "sheet4.png",
                              "sheet5.png", "sheet6.png", "sheet7.png", "sheet8.png", "sheet9.png",
                              "face0.png",  "face1.png",  "face2.png",  "face3.png",  "face4.png",
                              "face5.png",  "face6.png",  "face7.png",  "title.png",  "sheet10.png"};

// A game folder whose assets are copies of the real ones.
std::unique_ptr<QTemporaryDir> copyOfGameDir() {
  // The folder is deleted along with this object, so the caller must keep the pointer until the
  // last read from its path.
  auto dir = std::make_unique<QTemporaryDir>();
  // The checks are EXPECT because ASSERT returns without a value, which a function with a result
  // cannot do.
  EXPECT_TRUE(dir->isValid());
  EXPECT_TRUE(QDir(dir->path()).mkdir("assets"));
  for (const char* file : kFiles) {
    EXPECT_TRUE(QFile::copy(QStringLiteral(GAME_DIR "/assets/") + file, dir->filePath(QStringLiteral("assets/") + file)))
        << file;
  }
  return dir;
}

// A failed open ends only this helper, not the calling test. The file is closed on return, so its
// bytes are written out before the pictures are loaded.
void writeFile(const QString& path, const QByteArray& contents) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(contents);
}

// A PNG that decodes properly, so only its 10 x 10 size can be the reason for refusing it.
QByteArray smallPng() {
  QImage small(10, 10, QImage::Format_RGB32);
  small.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  small.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

TEST(LoadPictures, LoadsAllTwentyPictures) {
  auto dir = copyOfGameDir();
  QtCanvas canvas(300, 240);
  EXPECT_EQ(canvas.loadPictures(dir->path()).toStdString(), "");
  canvas.blit(0, 0, 200, 145, PictureId::Title, 0, 0, RasterOp::SrcCopy);
  QImage title(dir->filePath("assets/title.png"));
  // The mask drops the alpha byte, leaving only the colours to compare.
  EXPECT_EQ(canvas.frame().pixel(100, 70) & 0xFFFFFF, title.pixel(100, 70) & 0xFFFFFF);
  // The nuisance piece's square, from its own sheet.
  canvas.blit(0, 0, 24, 24, PictureId::NuisanceSheet, 96, 72, RasterOp::SrcCopy);
  QImage nuisance(dir->filePath("assets/sheet10.png"));
  // The square starts at (96, 72) in the sheet, so canvas pixel (12, 12) comes from (108, 84).
  EXPECT_EQ(canvas.frame().pixel(12, 12) & 0xFFFFFF, nuisance.pixel(108, 84) & 0xFFFFFF);
}

TEST(LoadPictures, AMissingBrokenOrWrongSizedPictureIsNamedInTheMessage) {
  struct Case {
    const char* file;
    QByteArray contents;  // empty: the file is removed
  };
  const Case cases[] = {{"sheet0.png", {}}, {"face3.png", {}}, {"sheet9.png", "not a png"}, {"title.png", smallPng()},
                        {"sheet10.png", {}}};
  for (const Case& c : cases) {
    // A fresh copy for each case leaves exactly one picture bad.
    auto dir = copyOfGameDir();
    QString path = dir->filePath(QStringLiteral("assets/") + c.file);
    QFile::remove(path);
    if (!c.contents.isEmpty()) writeFile(path, c.contents);
    QtCanvas canvas(300, 240);
    QString message = canvas.loadPictures(dir->path());
    EXPECT_TRUE(message.contains(c.file)) << c.file << ": " << message.toStdString();
  }
}
