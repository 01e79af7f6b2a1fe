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

namespace {

int columnOf(QRgb p) { return qRed(p) + 256 * qGreen(p); }

}  // namespace

// The one rule of the scaler: of n destination pixels, pixel d shows source
// pixel floor((2d + 1) * s / 2n), the one under its centre. Checked exactly
// on odd sizes, on shrinking ones and on one pixel, through the same scaler
// used again at changing sizes.
TEST(StretchFrame, EachPixelShowsTheSourcePixelUnderItsCentreExactly) {
  const QImage frame = numberedFrame();
  const QSize sizes[] = {{301, 241}, {457, 367}, {299, 239}, {151, 97}, {1, 1}, {1003, 17}, {7, 719}};
  FrameScaler scaler;
  for (QSize size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    const QImage& shown = scaler.scale(frame, size);
    ASSERT_EQ(shown.size(), size);
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        QRgb p = shown.pixel(x, y);
        ASSERT_EQ(columnOf(p), (2 * x + 1) * 300 / (2 * size.width())) << x << "," << y;
        ASSERT_EQ(qBlue(p), (2 * y + 1) * 240 / (2 * size.height())) << x << "," << y;
      }
    }
  }
}

// Scaled into a larger picture, the frame lands at its place, cut to the
// clip, and nothing outside the clip is touched.
TEST(StretchFrame, ScalingIntoAPictureWritesOnlyTheClippedPlace) {
  const QImage frame = numberedFrame();
  QImage target(500, 400, QImage::Format_RGB32);
  target.fill(qRgb(1, 2, 3));
  const QRect place(-20, 30, 451, 361);
  const QRect clip(10, 40, 300, 500);
  FrameScaler scaler;
  scaler.scaleInto(frame, target, place, clip);
  const QImage whole = stretchFrame(frame, place.size());
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      QPoint at(x, y);
      QRgb want = (place & clip).contains(at) ? whole.pixel(at - place.topLeft()) : qRgb(1, 2, 3);
      ASSERT_EQ(target.pixel(at), want) << x << "," << y;
    }
  }
}
