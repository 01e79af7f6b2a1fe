#include "platform/qt_frame_view.h"

#include <QPainter>

#include "platform/qt_canvas.h"

QImage stretchFrame(const QImage& frame, QSize size) {
  return frame.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QtFrameView::QtFrameView(const QtCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  // Every paint covers the whole widget, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  frame_ = canvas_.frame();
}

void QtFrameView::present() {
  frame_ = canvas_.frame();
  scaled_ = QImage();
  update();
}

QSize QtFrameView::sizeHint() const { return {kFrameWidth, kFrameHeight}; }

QSize QtFrameView::devicePixelSize() const {
  qreal ratio = devicePixelRatioF();
  return {qRound(width() * ratio), qRound(height() * ratio)};
}

// The scaled picture is made once per presented frame, or again when the
// widget's size or screen changed since.
void QtFrameView::paintEvent(QPaintEvent*) {
  QSize target = devicePixelSize();
  if (scaled_.size() != target) {
    scaled_ = stretchFrame(frame_, target);
    scaled_.setDevicePixelRatio(devicePixelRatioF());
  }
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), scaled_);
}
