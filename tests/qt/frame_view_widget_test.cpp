// The widget the window shows: the last presented frame, stretched over the
// whole widget, and only whole frames.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "platform/qt_canvas.h"
#include "platform/qt_frame_view.h"

namespace {

QRgb shownAt(QtFrameView& view, int x, int y) { return view.grab().toImage().pixel(x, y) & 0xFFFFFF; }

TEST(FrameViewWidget, ShowsThePresentedFrameStretchedToItsShape) {
  QtCanvas canvas(400, 300);
  canvas.clear();
  canvas.fillBox(0, 0, 150, 120, 0xFF0000);    // blue top-left quarter of the frame
  canvas.fillBox(150, 120, 150, 120, 0x0000FF);  // red bottom-right quarter
  canvas.fillBox(300, 0, 100, 300, 0x00FF00);  // outside the frame: never shown
  QtFrameView view(canvas);
  view.resize(600, 300);  // twice as wide as high
  view.present();
  EXPECT_EQ(shownAt(view, 10, 10), 0x0000FFu);
  EXPECT_EQ(shownAt(view, 295, 145), 0x0000FFu);
  EXPECT_EQ(shownAt(view, 305, 155), 0xFF0000u);
  EXPECT_EQ(shownAt(view, 599, 299), 0xFF0000u);
  EXPECT_EQ(shownAt(view, 590, 10), 0xFFFFFFu);
}

TEST(FrameViewWidget, KeepsShowingTheLastFrameUntilTheNextPresent) {
  QtCanvas canvas(300, 240);
  canvas.clear();
  QtFrameView view(canvas);
  view.resize(300, 240);
  view.present();
  canvas.fillBox(0, 0, 300, 240, 0x000000);  // half-way through the next frame
  EXPECT_EQ(shownAt(view, 100, 100), 0xFFFFFFu);
  view.present();
  EXPECT_EQ(shownAt(view, 100, 100), 0x000000u);
}

}  // namespace
