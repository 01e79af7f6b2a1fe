#include "shell/qt_window_geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwipsPerPixel = 15;
// Before the window manager has framed the window (and where nothing frames
// it) the frame is taken to be what a usual window manager adds around the
// client area, caption included.
constexpr QSize kTypicalFrame(8, 31);
constexpr int kMinPixels = 100;

// The nearest whole pixel count; a file may hold any single-precision
// number, so the result is kept within what a screen could ever show before
// it is kept within the screen at hand.
int toPixels(float twips) {
  double pixels = std::round(static_cast<double>(twips) / kTwipsPerPixel);
  return static_cast<int>(std::clamp(pixels, double{kMinPixels}, 1e6));
}

// A read twips value is saved again as long as the pixels shown are the ones
// it gave.
float twipsFor(int pixels, float read) {
  bool same = read >= 0 && std::round(static_cast<double>(read) / kTwipsPerPixel) == pixels;
  return same ? read : static_cast<float>(pixels) * kTwipsPerPixel;
}

QRect availableArea(const QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

// The place nearest `home` at which the whole outer rectangle lies in the area.
QPoint fitPlace(QPoint home, QSize outer, const QRect& area) {
  int x = std::max(area.left(), std::min(home.x(), area.left() + area.width() - outer.width()));
  int y = std::max(area.top(), std::min(home.y(), area.top() + area.height() - outer.height()));
  return {x, y};
}

}  // namespace

QtWindowGeometry::QtWindowGeometry(QWidget& window) : window_(window) {
  window_.installEventFilter(this);
  frameTimer_.setInterval(kFrameCheckMs);
  connect(&frameTimer_, &QTimer::timeout, this, &QtWindowGeometry::checkFrame);
}

void QtWindowGeometry::place(QPoint topLeft, QSize outer) {
  home_ = topLeft;
  setOuterSize(outer);
}

void QtWindowGeometry::setOuterSize(QSize pixels) {
  const QRect area = availableArea(window_);
  wanted_ = pixels.boundedTo(area.size()).expandedTo(QSize(kMinPixels, kMinPixels));
  window_.resize(wanted_ - (frameAdopted_ ? realFrame() : kTypicalFrame));
  wantedClient_ = window_.size();
  window_.move(fitPlace(home_, wanted_, area));
}

// The frame as the window manager drew it; empty while nothing frames the
// window. Maximised, the side borders may be gone while the caption stays.
QSize QtWindowGeometry::realFrame() const {
  const QWindow* handle = window_.windowHandle();
  if (!window_.isVisible() || !handle) return {0, 0};
  QMargins m = handle->frameMargins();
  return {m.left() + m.right(), m.top() + m.bottom()};
}

// The first time the window shows a frame, a client still at the size given
// for the guessed frame is sized for the real one.
void QtWindowGeometry::adoptFrame() {
  if (frameAdopted_ || realFrame().isNull()) return;
  frameAdopted_ = true;
  if (window_.windowState() != Qt::WindowNoState || window_.size() != wantedClient_) return;
  window_.resize(wanted_ - realFrame());
  wantedClient_ = window_.size();
}

// The window manager frames a window some time after it is shown, and Qt
// sends no event for it; the frame is looked for until it shows up.
bool QtWindowGeometry::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && !frameAdopted_) {
    frameChecks_ = 0;
    frameTimer_.start();
  }
  return QObject::eventFilter(watched, event);
}

void QtWindowGeometry::checkFrame() {
  adoptFrame();
  if (frameAdopted_ || ++frameChecks_ >= kFrameChecks) frameTimer_.stop();
}

QSize QtWindowGeometry::outerSize() const {
  QSize frame = realFrame();
  if (!frame.isNull()) return window_.size() + frame;
  if (window_.size() == wantedClient_ && !window_.isMaximized()) return wanted_;
  return window_.size() + kTypicalFrame;
}

float QtWindowGeometry::width() const { return twipsFor(outerSize().width(), readWidth_); }
float QtWindowGeometry::height() const { return twipsFor(outerSize().height(), readHeight_); }

void QtWindowGeometry::setWidth(float twips) {
  readWidth_ = twips;
  setOuterSize(QSize(toPixels(twips), wanted_.height()));
}

void QtWindowGeometry::setHeight(float twips) {
  readHeight_ = twips;
  setOuterSize(QSize(wanted_.width(), toPixels(twips)));
}

int16_t QtWindowGeometry::state() const {
  if (window_.isMinimized()) return kWindowMinimised;
  if (window_.isMaximized()) return kWindowMaximised;
  return kWindowNormal;
}

void QtWindowGeometry::setState(int16_t state) {
  Qt::WindowStates states = Qt::WindowNoState;
  if (state == kWindowMinimised) states = Qt::WindowMinimized;
  if (state == kWindowMaximised) states = Qt::WindowMaximized;
  window_.setWindowState(states);
}
