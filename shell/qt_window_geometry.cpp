#include "shell/qt_window_geometry.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwipsPerPixel = 15;
// Before the window is shown it has no frame yet; this is what a usual
// window manager adds around the client area, caption included.
constexpr QSize kTypicalFrame(8, 31);
// The outer size is kept within what a screen can show; a file may hold any
// single-precision number.
constexpr int kMinPixels = 100;
constexpr int kMaxPixels = 16384;

int toPixels(float twips) {
  double pixels = std::round(static_cast<double>(twips) / kTwipsPerPixel);
  return static_cast<int>(std::clamp(pixels, double{kMinPixels}, double{kMaxPixels}));
}

}  // namespace

QSize QtWindowGeometry::frameMargins() const {
  QSize frame = window_.frameGeometry().size() - window_.size();
  return window_.isVisible() && !frame.isEmpty() ? frame : kTypicalFrame;
}

QSize QtWindowGeometry::outerSize() const {
  if (window_.size() == setClient_ && !window_.isMaximized()) return setOuter_;
  return window_.size() + frameMargins();
}

void QtWindowGeometry::setOuterSize(QSize pixels) {
  window_.resize(pixels - frameMargins());
  setOuter_ = pixels;
  setClient_ = window_.size();
}

float QtWindowGeometry::width() const { return static_cast<float>(outerSize().width()) * kTwipsPerPixel; }
float QtWindowGeometry::height() const { return static_cast<float>(outerSize().height()) * kTwipsPerPixel; }

void QtWindowGeometry::setWidth(float twips) { setOuterSize(QSize(toPixels(twips), outerSize().height())); }
void QtWindowGeometry::setHeight(float twips) { setOuterSize(QSize(outerSize().width(), toPixels(twips))); }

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
