#include "records/qt_window_geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/qt_frame_fitted_mark.h"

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

// The value read, as long as the window shows the size asked for from it;
// else the size shown.
float twipsFor(int shown, int wanted, std::optional<float> read) {
  if (read && shown == wanted) return *read;
  return static_cast<float>(shown) * kTwipsPerPixel;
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

QtWindowGeometry::QtWindowGeometry(QWidget& window)
    : window_(window), clientFrame_(kTypicalFrame), frameWatch_(window, [this] { adoptFrame(); }) {
  window_.installEventFilter(this);
}

void QtWindowGeometry::place(QPoint topLeft, QSize outer) {
  home_ = topLeft;
  setOuterSize(outer);
}

void QtWindowGeometry::setOuterSize(QSize pixels) {
  const QRect area = availableArea(window_);
  wanted_ = pixels.boundedTo(area.size()).expandedTo(QSize(kMinPixels, kMinPixels));
  window_.resize(wanted_ - clientFrame_);
  givenClients_ = {window_.size()};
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

// The window shows the outer size asked for as long as its client has a size
// given for it and it is neither maximised nor fullscreen.
bool QtWindowGeometry::showsWanted() const {
  if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return false;
  return std::find(givenClients_.begin(), givenClients_.end(), window_.size()) != givenClients_.end();
}

// Whenever the window manager's frame differs from the one the client was
// sized for, a client that still shows the outer size asked for is sized
// again, so that the outer size shown is that one. The window is marked
// with each new client size that fits the real frame, also when the guessed
// frame was the real one.
void QtWindowGeometry::adoptFrame() {
  const QSize frame = realFrame();
  if (frame.isNull() || !showsWanted()) return;
  if (frame != clientFrame_) {
    clientFrame_ = frame;
    window_.resize(wanted_ - frame);
    givenClients_.insert(givenClients_.begin(), window_.size());
  }
  const QSize fitted = wanted_ - frame;
  if (fitted == markedClient_) return;
  markedClient_ = fitted;
  markFrameFitted(window_, fitted);
}

// The frame margins that Qt reports follow the window system's events, which
// it takes in after the event that led here.
void QtWindowGeometry::adoptFrameLater() {
  QMetaObject::invokeMethod(this, [this] { adoptFrame(); }, Qt::QueuedConnection);
}

bool QtWindowGeometry::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange: adoptFrameLater(); break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

// Until the frame has been adopted the outer size shown is taken to be the
// one asked for: the client was sized for it and is sized again as soon as
// the real frame is known.
QSize QtWindowGeometry::outerSize() const {
  if (showsWanted()) return wanted_;
  const QSize frame = realFrame();
  return window_.size() + (frame.isNull() ? clientFrame_ : frame);
}

float QtWindowGeometry::width() const { return twipsFor(outerSize().width(), wanted_.width(), readWidth_); }
float QtWindowGeometry::height() const { return twipsFor(outerSize().height(), wanted_.height(), readHeight_); }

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
