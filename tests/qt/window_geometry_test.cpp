// The main window's outer size offscreen, where the platform reports the
// frame at once: the first place keeps the whole window on the screen, the
// client is sized for a usual frame until the real one is known, and a
// window that nothing frames keeps that usual frame.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "records/qt_window_geometry.h"

namespace {

// The frame a usual window manager adds, caption included, which the client
// is sized for until the window's own frame is known.
constexpr QSize kUsualFrame(8, 31);

// Shows the window and lets the geometry take in the frame it reports.
void show(QWidget& window) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
}

TEST(WindowGeometryPlace, TheWholeWindowIsKeptOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(area, QRect(0, 0, 800, 800)) << "the offscreen screen the rows are written for";
  const struct {
    QPoint home;
    QSize outer;
    QPoint place;
    QSize shown;
  } rows[] = {
      {{100, 50}, {300, 200}, {100, 50}, {300, 200}},
      {{700, 50}, {300, 200}, {500, 50}, {300, 200}},      // moved left
      {{100, 700}, {200, 300}, {100, 500}, {200, 300}},    // moved up, by its height
      {{650, 750}, {200, 300}, {600, 500}, {200, 300}},    // both
      {{-20, -30}, {300, 200}, {0, 0}, {300, 200}},        // on the screen's top-left
      {{100, 100}, {2000, 1000}, {0, 0}, {800, 800}},      // no larger than the screen
      {{100, 100}, {40, 20}, {100, 100}, {100, 100}},      // no smaller than 100 pixels
  };
  for (const auto& row : rows) {
    QWidget window;
    QtWindowGeometry geometry(window);
    geometry.place(row.home, row.outer);
    EXPECT_EQ(window.pos(), row.place) << row.home.x() << "," << row.home.y();
    EXPECT_EQ(window.size(), row.shown - kUsualFrame) << row.home.x() << "," << row.home.y();
    EXPECT_EQ(geometry.width(), row.shown.width() * 15.0f);
    EXPECT_EQ(geometry.height(), row.shown.height() * 15.0f);
  }
}

// Offscreen, a framed window reports a frame of 2 pixels each side as soon
// as it shows; the client is sized again for it, and the outer size stays.
TEST(WindowGeometryFrame, TheClientIsSizedForTheFrameReported) {
  QWidget window;
  QtWindowGeometry geometry(window);
  geometry.place({100, 50}, {300, 200});
  geometry.setWidth(5145);
  geometry.setHeight(5070);
  show(window);
  ASSERT_EQ(window.windowHandle()->frameMargins(), QMargins(2, 2, 2, 2));
  EXPECT_EQ(window.size(), QSize(343 - 4, 338 - 4));
  EXPECT_EQ(window.frameGeometry().size(), QSize(343, 338));
  EXPECT_EQ(geometry.width(), 5145);
  EXPECT_EQ(geometry.height(), 5070);
}

// A window that nothing frames reports no frame: its client keeps the size
// given for a usual frame, and the outer size read is kept.
TEST(WindowGeometryFrame, AWindowThatNothingFramesKeepsTheUsualFrame) {
  QWidget window(nullptr, Qt::FramelessWindowHint);
  QtWindowGeometry geometry(window);
  geometry.place({100, 50}, {300, 200});
  geometry.setWidth(5145.5f);
  show(window);
  ASSERT_EQ(window.windowHandle()->frameMargins(), QMargins());
  EXPECT_EQ(window.size(), QSize(343, 200) - kUsualFrame);
  EXPECT_EQ(geometry.width(), 5145.5f);
  EXPECT_EQ(geometry.height(), 3000);
}

}  // namespace
