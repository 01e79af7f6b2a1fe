// Stretching the frame over the window: independent in x and y, every
// window pixel a copy of one frame pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "platform/qt_frame_view.h"

namespace {

// Each pixel tells its own column in red and green and its row in blue.
QImage numberedFrame() {
  QImage frame(300, 240, QImage::Format_RGB32);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 300; ++x) frame.setPixel(x, y, qRgb(x & 0xFF, x >> 8, y));
  }
  return frame;
}

}  // namespace

TEST(StretchFrame, EachWindowPixelShowsTheFramePixelUnderIt) {
  const QImage frame = numberedFrame();
  const QSize sizes[] = {{480, 240}, {600, 480}, {900, 720}, {301, 241}, {150, 600}};
  for (QSize size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    QImage shown = stretchFrame(frame, size);
    ASSERT_EQ(shown.size(), size);
    double sx = 300.0 / size.width(), sy = 240.0 / size.height();
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        QRgb p = shown.pixel(x, y);
        int column = qRed(p) + 256 * qGreen(p), row = qBlue(p);
        // Nearest neighbour: the frame pixel under the window pixel's centre.
        ASSERT_LE(std::abs(column - (x + 0.5) * sx + 0.5), 1.0) << x << "," << y;
        ASSERT_LE(std::abs(row - (y + 0.5) * sy + 0.5), 1.0) << x << "," << y;
      }
    }
  }
}

TEST(StretchFrame, NeverBlendsNeighbouringPixels) {
  QImage checks(300, 240, QImage::Format_RGB32);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 300; ++x) checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  }
  QImage shown = stretchFrame(checks, {451, 361});
  for (int y = 0; y < 361; ++y) {
    for (int x = 0; x < 451; ++x) {
      QRgb p = shown.pixel(x, y) & 0xFFFFFF;
      ASSERT_TRUE(p == 0 || p == 0xFFFFFF) << x << "," << y;
    }
  }
}
