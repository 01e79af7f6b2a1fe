// The widget the window shows: the last presented frame, stretched over the
// whole widget, and only whole frames.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QApplication>
#include <QBackingStore>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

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

namespace {

// What a shown window holds on the screen, read back from the window system.
QImage onScreen(QWidget& window) {
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Each frame pixel different from its neighbours, so that a misplaced row or
// column shows.
void paintNumbered(QtCanvas& canvas) {
  for (int y = 0; y < canvas.frameSize().h; ++y)
    for (int x = 0; x < canvas.frameSize().w; ++x) canvas.fillBox(x, y, 1, 1, static_cast<Colour>((x & 0xFF) | (y << 8) | ((x >> 8) << 16)));
}

// The view's pixels in the window that differ from the canvas's frame scaled
// by stretchFrame's rule into the rectangle of the fit, with black around it.
// A view of the canvas in a window with a menu bar above it, shown.
QtFrameView* showInWindow(QMainWindow& window, const QtCanvas& canvas, QSize size) {
  window.menuBar()->addMenu("menu");
  auto* view = new QtFrameView(canvas, &window);
  window.setCentralWidget(view);
  window.resize(size);
  window.show();
  return view;
}

int wrongPixels(QWidget& window, QtFrameView& view, const QtCanvas& canvas) {
  QImage shown = onScreen(window);
  QPoint origin = view.mapTo(&window, QPoint(0, 0));
  FrameRect r = fitFrame(view.width(), view.height(), view.fit(), canvas.frameSize());
  QImage expected = stretchFrame(canvas.frame(), QSize(r.w, r.h), canvas.frameSize());
  int wrong = 0;
  for (int y = 0; y < view.height(); ++y) {
    for (int x = 0; x < view.width(); ++x) {
      bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      QRgb want = inside ? expected.pixel(x - r.x, y - r.y) : qRgb(0, 0, 0);
      wrong += (shown.pixel(origin.x() + x, origin.y() + y) & 0xFFFFFF) != (want & 0xFFFFFF);
    }
  }
  return wrong;
}

// In a window with a menu bar above the view, the window's pixels are the
// frame scaled by stretchFrame's rule into the rectangle of the fit, with
// black around it.
TEST(FrameViewWidget, AWindowShowsTheScaledFrameInTheFitsRectangle) {
  QtCanvas canvas(320, 260);
  paintNumbered(canvas);
  QMainWindow window;
  QtFrameView* view = showInWindow(window, canvas, QSize(457, 391));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (FrameFit fit : {FrameFit::Stretch, FrameFit::Aspect, FrameFit::Whole}) {
    SCOPED_TRACE(static_cast<int>(fit));
    view->setFit(fit);
    view->present();
    QApplication::processEvents();
    EXPECT_EQ(wrongPixels(window, *view, canvas), 0);
  }
}

// A versus match's wider frame goes through the same view: every fit places
// it by its own shape, scaled by the same rule.
TEST(FrameViewWidget, AWiderFrameIsShownByTheSameRules) {
  QtCanvas canvas(620, 280, FrameSize{600, 260});
  paintNumbered(canvas);
  QMainWindow window;
  QtFrameView* view = showInWindow(window, canvas, QSize(1250, 480));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(view->sizeHint(), QSize(600, 260));
  for (FrameFit fit : {FrameFit::Stretch, FrameFit::Aspect, FrameFit::Whole}) {
    SCOPED_TRACE(static_cast<int>(fit));
    view->setFit(fit);
    view->present();
    QApplication::processEvents();
    EXPECT_EQ(wrongPixels(window, *view, canvas), 0);
  }
}

// A present repaints only the part of the window whose frame pixels
// changed; after changes of one pixel or a few, at the corners, the edges and
// inside, the whole window still shows the whole new frame.
TEST(FrameViewWidget, SmallChangesLeaveTheWholeWindowRight) {
  QtCanvas canvas(300, 240);
  paintNumbered(canvas);
  QMainWindow window;
  QtFrameView* view = showInWindow(window, canvas, QSize(1003, 777));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  view->present();
  QApplication::processEvents();
  const QRect changes[] = {{0, 0, 1, 1}, {299, 239, 1, 1}, {299, 0, 1, 1}, {0, 239, 1, 1}, {137, 91, 3, 2}, {24, 0, 120, 240}};
  for (FrameFit fit : {FrameFit::Stretch, FrameFit::Aspect}) {
    view->setFit(fit);
    for (const QRect& c : changes) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(fit) << " " << c.x() << "," << c.y());
      canvas.fillBox(c.x(), c.y(), c.width(), c.height(), static_cast<Colour>(0x3355AA + c.x() * 7 + c.y()));
      view->present();
      QApplication::processEvents();
      EXPECT_EQ(wrongPixels(window, *view, canvas), 0);
    }
  }
}

}  // namespace

namespace {

struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The window's backing store, where both a paint event and a present that
// writes straight into it leave the view's pixels. Filled with a colour no
// frame here shows, it tells which pixels were written since; what was not
// written is put back before the window is read, since on Qt's offscreen
// platform the store is what the screen shows.
class StoreMark {
 public:
  static constexpr QRgb kUnwritten = 0xFF123456;

  explicit StoreMark(QWidget& view)
      : store_(*static_cast<QImage*>(view.backingStore()->paintDevice())),
        saved_(store_.copy()),
        area_(view.mapTo(view.window(), QPoint(0, 0)), view.size()) {
    store_.fill(kUnwritten);
  }
  ~StoreMark() { putBack(); }

  // The view's pixels written since the mark.
  long long written() const {
    long long n = 0;
    for (int y = area_.top(); y <= area_.bottom(); ++y)
      for (int x = area_.left(); x <= area_.right(); ++x) n += store_.pixel(x, y) != kUnwritten;
    return n;
  }
  void putBack() {
    for (int y = 0; y < store_.height(); ++y)
      for (int x = 0; x < store_.width(); ++x)
        if (store_.pixel(x, y) == kUnwritten) store_.setPixel(x, y, saved_.pixel(x, y));
  }

 private:
  QImage& store_;
  QImage saved_;
  QRect area_;
};

// Two small changes far apart in one frame repaint two small parts of the
// window, not the rows between them, and the whole window is still right.
TEST(FrameViewWidget, ChangesFarApartRepaintOnlyTheirOwnParts) {
  QtCanvas canvas(300, 240);
  paintNumbered(canvas);
  QMainWindow window;
  QtFrameView* view = showInWindow(window, canvas, QSize(1003, 777));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  view->present();
  QApplication::processEvents();
  StoreMark mark(*view);
  canvas.fillBox(2, 3, 4, 4, 0x3355AA);
  canvas.fillBox(290, 230, 5, 6, 0xAA5533);
  view->present();
  QApplication::processEvents();
  const long long written = mark.written();
  ASSERT_GT(written, 0);
  // Each box is about 3.3 x 3.1 times larger on the screen, with a pixel's
  // margin: well under a fiftieth of the view together.
  EXPECT_LT(written, static_cast<long long>(view->width()) * view->height() / 50);
  mark.putBack();
  // Qt's shared-memory store is the memory the server reads from: a late
  // expose of the new window may have sent the mark's colour from it. What
  // the store holds again is sent once more; the plain store sends only what
  // was painted into it, so that there the screen is left as the present left it.
  window.backingStore()->flush(QRegion(window.rect()));
  EXPECT_EQ(wrongPixels(window, *view, canvas), 0);
}

// Title, ranking and paused ticks mostly repeat their frame: a frame equal
// to the one shown is not painted again, one that differs in a single
// pixel is.
TEST(FrameViewWidget, AnUnchangedFrameIsNotPaintedAgain) {
  QtCanvas canvas(300, 240);
  canvas.clear();
  QtFrameView view(canvas);
  view.resize(400, 300);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  canvas.fillBox(10, 10, 5, 5, 0x0000FF);
  view.present();
  QApplication::processEvents();
  StoreMark mark(view);
  for (int i = 0; i < 3; ++i) {
    canvas.clear();
    canvas.fillBox(10, 10, 5, 5, 0x0000FF);  // the same frame, drawn again
    view.present();
    QApplication::processEvents();
  }
  EXPECT_EQ(mark.written(), 0);
  canvas.fillBox(299, 239, 1, 1, 0x00FF00);
  view.present();
  QApplication::processEvents();
  EXPECT_GT(mark.written(), 0);
  mark.putBack();
  StoreMark again(view);
  canvas.fillBox(300, 0, 1, 1, 0x00FF00);  // outside the frame
  view.present();
  QApplication::processEvents();
  EXPECT_EQ(again.written(), 0);
}

// In play every tick presents a frame: it is on the screen when present
// returns, sent without a paint event and without waiting for the event
// loop.
TEST(FrameViewWidget, APresentedFrameIsOnTheScreenWhenPresentReturns) {
  QtCanvas canvas(300, 240);
  paintNumbered(canvas);
  QMainWindow window;
  QtFrameView* view = showInWindow(window, canvas, QSize(457, 391));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  view->present();
  QApplication::processEvents();
  PaintCounter counter;
  view->installEventFilter(&counter);
  canvas.fillBox(20, 30, 40, 50, 0x3355AA);
  canvas.fillBox(299, 0, 1, 240, 0xAA5533);
  view->present();
  EXPECT_EQ(wrongPixels(window, *view, canvas), 0);
  EXPECT_EQ(counter.paints, 0);
}

// Over a watched replay the view shows a mark of its own: a present leaves
// it on the screen, and shows the frame around it.
TEST(FrameViewWidget, APresentLeavesAWidgetShownOverTheViewOnTheScreen) {
  QtCanvas canvas(300, 240);
  canvas.clear();
  QMainWindow window;
  QtFrameView* view = showInWindow(window, canvas, QSize(457, 391));
  auto* mark = new QWidget(view);
  mark->setGeometry(40, 50, 60, 30);
  mark->setAutoFillBackground(true);
  mark->setPalette(QPalette(QColor(0x00, 0xC0, 0x40)));
  mark->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  view->present();
  QApplication::processEvents();
  canvas.fillBox(0, 0, 300, 240, 0x3355AA);
  view->present();
  QApplication::processEvents();
  const QImage shown = onScreen(window);
  const QPoint origin = view->mapTo(&window, QPoint(0, 0));
  EXPECT_EQ(shown.pixel(origin + QPoint(70, 65)) & 0xFFFFFF, 0x00C040u);
  EXPECT_EQ(shown.pixel(origin + QPoint(200, 200)) & 0xFFFFFF, 0xAA5533u);
}

// Qt tells an exposed window that part of it was uncovered with a paint
// event, a window being exposed with an expose event.
struct ExposeCounter : QObject {
  int exposes = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose || event->type() == QEvent::Paint) ++exposes;
    return false;
  }
};

// A window laid over the view's window and taken away again, which leaves
// the view's window to be drawn again by the program on a server that keeps
// no hidden pixels. Returns once the view's window has had its expose.
void coverAndUncover(QWidget& window) {
  ExposeCounter counter;
  window.windowHandle()->installEventFilter(&counter);
  QWidget cover(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
  cover.setAutoFillBackground(true);
  cover.setPalette(QPalette(QColor(0x10, 0x20, 0x30)));
  cover.setGeometry(window.geometry());
  cover.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
  const int before = counter.exposes;
  cover.hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return counter.exposes > before; }));
}

// A window uncovered shows the frame presented last, whichever way each
// present went to the screen: one sent before the window was covered, and
// changes sent after it that differ from it in places large and small.
TEST(FrameViewWidget, AnUncoveredWindowShowsTheFramePresentedLast) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no window is shown over another here";
  QtCanvas canvas(300, 240);
  paintNumbered(canvas);
  QMainWindow window;
  QtFrameView* view = showInWindow(window, canvas, QSize(640, 520));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  view->present();
  QApplication::processEvents();
  for (const QRect& c : {QRect(5, 7, 30, 20), QRect(0, 0, 300, 240), QRect(299, 239, 1, 1)}) {
    SCOPED_TRACE(testing::Message() << c.width() << "x" << c.height());
    canvas.fillBox(c.x(), c.y(), c.width(), c.height(), static_cast<Colour>(0x3355AA + c.width()));
    view->present();
    ASSERT_EQ(wrongPixels(window, *view, canvas), 0);
    coverAndUncover(window);
    EXPECT_EQ(wrongPixels(window, *view, canvas), 0);
  }
}

}  // namespace
