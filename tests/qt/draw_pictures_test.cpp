// Loading the picture sources from the game folder's assets.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/qt_canvas.h"

namespace {

const char* const kFiles[] = {"sheet0.png", "sheet1.png", "sheet2.png", "sheet3.png", "sheet4.png",
                              "sheet5.png", "sheet6.png", "sheet7.png", "sheet8.png", "sheet9.png",
                              "face0.png",  "face1.png",  "face2.png",  "face3.png",  "face4.png",
                              "face5.png",  "face6.png",  "face7.png",  "title.png"};

// A game folder whose assets are copies of the real ones.
struct PicturesTest : testing::Test {
  QTemporaryDir dir;
  QtCanvas canvas{300, 240};

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("assets"));
    for (const char* file : kFiles) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(GAME_DIR "/assets/") + file, asset(file))) << file;
    }
  }
  QString asset(const char* file) const { return dir.path() + "/assets/" + file; }
};

}  // namespace

TEST_F(PicturesTest, LoadsAllNineteenPictures) {
  EXPECT_EQ(canvas.loadPictures(dir.path()).toStdString(), "");
  canvas.blit(0, 0, 200, 145, PictureId::Title, 0, 0, RasterOp::SrcCopy);
  QImage title(asset("title.png"));
  EXPECT_EQ(canvas.frame().pixel(100, 70) & 0xFFFFFF, title.pixel(100, 70) & 0xFFFFFF);
}

TEST_F(PicturesTest, AMissingOrBrokenPictureIsNamedInTheMessage) {
  struct Case {
    const char* file;
    QByteArray contents;  // empty: the file is removed
  };
  QByteArray tooSmall;
  {
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::red);
    small.save(dir.path() + "/small.png");
    QFile f(dir.path() + "/small.png");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    tooSmall = f.readAll();
  }
  const Case cases[] = {{"sheet0.png", {}}, {"face3.png", {}}, {"sheet9.png", "not a png"}, {"title.png", tooSmall}};
  for (const Case& c : cases) {
    SetUp();
    QFile::remove(asset(c.file));
    if (!c.contents.isEmpty()) {
      QFile f(asset(c.file));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.contents);
    }
    QString message = canvas.loadPictures(dir.path());
    EXPECT_TRUE(message.contains(c.file)) << c.file << ": " << message.toStdString();
  }
}
