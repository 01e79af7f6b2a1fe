// The screens drawn on the Qt canvas with the real pictures.
#include <gtest/gtest.h>

#include <QImage>

#include "core/game.h"
#include "draw/screens.h"
#include "platform/qt_canvas.h"
#include "support/fake_host.h"
#include "support/scripted_random.h"

namespace {

// Draws whole screens through a real Game onto a canvas with the real pictures, then reads single
// pixels back. The fixture loads the pictures twice, into the canvas and as its own images, so
// that expected colours come straight from the files. Each test sets the game state that its
// screen depends on before drawing.
constexpr Colour kCurtain = 0xFFFFE0;
constexpr Colour kLightPink = 0xC0C0FF;

struct ScreenPixelsTest : testing::Test {
  FakeHost host;
  ScriptedRandom rnd;
  QtCanvas canvas{648, 488};
  // Must stay below host, rnd and canvas: members are built in declaration order, and this one is
  // built from them.
  Game g{host, rnd, canvas};
  QImage faces[8];
  QImage title;

  void SetUp() override {
    ASSERT_EQ(canvas.loadPictures(GAME_DIR).toStdString(), "");
    for (int i = 0; i < 8; ++i) faces[i] = picture(QStringLiteral("face%1.png").arg(i));
    title = picture(QStringLiteral("title.png"));
  }
  static QImage picture(const QString& name) {
    return QImage(QStringLiteral(GAME_DIR "/assets/") + name).convertToFormat(QImage::Format_RGB32);
  }
  Colour at(const QImage& picture, int x, int y) const {
    QRgb p = picture.pixel(x, y);
    // QRgb keeps red in the high byte, Colour in the low one: red 0x12, green 0x34, blue 0x56 give
    // 0x563412.
    return static_cast<Colour>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
  }
  // The game-over ticks from the first (curtain at 240) to the given one.
  void runGameOverTo(int16_t lastCurtainY) {
    // To 180 this draws 11 ticks, 240, 234 and so on; curtainY is left 6 below the last one drawn.
    for (g.s.curtainY = 240; g.s.curtainY >= lastCurtainY; g.s.curtainY -= 6) drawGameOverScreen(g);
  }
  bool rowIs(int y, Colour colour) const {
    for (int x = 24; x < 144; ++x) {
      if (canvas.pixel(x, y) != colour) return false;
    }
    return true;
  }
};

}  // namespace

TEST_F(ScreenPixelsTest, CurtainRisesFromTheBottomAndCoversTheWholeWellAtCurtainYZero) {
  drawHud(g);
  runGameOverTo(180);
  for (int y = 180; y < 240; ++y) EXPECT_TRUE(rowIs(y, kCurtain)) << y;
  for (int y = 0; y < 100; ++y) EXPECT_TRUE(rowIs(y, kLightPink)) << y;

  // Starts again from 240 on the same canvas, without a clear.
  runGameOverTo(0);
  int textPixels = 0;
  for (int y = 0; y < 240; ++y) {
    for (int x = 24; x < 144; ++x) {
      Colour c = canvas.pixel(x, y);
      ASSERT_NE(c, kLightPink) << x << "," << y;
      if (c != kCurtain) {
        ++textPixels;
        ASSERT_TRUE(y >= 108 && y < 108 + 24) << "only GAME OVER lies on the curtain: " << x << "," << y;
      }
    }
  }
  EXPECT_GT(textPixels, 100);
  // The right-hand column is not touched.
  EXPECT_EQ(canvas.pixel(150, 200), 0xFFFFFFu);
}

TEST_F(ScreenPixelsTest, TitlePictureIsCopiedWholeAt50And20) {
  g.s.frameCount = 10;  // no prompt
  drawTitleScreen(g);
  for (int y = 0; y < 145; ++y) {
    for (int x = 0; x < 200; ++x) ASSERT_EQ(canvas.pixel(50 + x, 20 + y), at(title, x, y)) << x << "," << y;
  }
  // The picture spans columns 50 to 249 and rows 20 to 164, so these two pixels lie just outside
  // its left and right edges.
  EXPECT_EQ(canvas.pixel(49, 20), 0xFFFFFFu);
  EXPECT_EQ(canvas.pixel(250, 164), 0xFFFFFFu);
}

TEST_F(ScreenPixelsTest, RankingFacesOverlapLaterOnTop) {
  drawRankingScreen(g);
  // Face 0 alone at its top-left corner; where faces overlap, the later one.
  EXPECT_EQ(canvas.pixel(36 + 1, 32 + 1), at(faces[0], 1, 1));
  EXPECT_EQ(canvas.pixel(72 + 1, 64 + 1), at(faces[1], 1, 1));
  EXPECT_EQ(canvas.pixel(108 + 2, 96 + 2), at(faces[4], 2, 2));
  // Column 99, row 72 lands at 243, 200; the next row down must already be white.
  EXPECT_EQ(canvas.pixel(144 + 99, 128 + 72), at(faces[3], 99, 72));
  EXPECT_EQ(canvas.pixel(144 + 99, 128 + 73), 0xFFFFFFu);
}
