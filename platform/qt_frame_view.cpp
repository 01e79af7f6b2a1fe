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

void QtFrameView::setFit(FrameFit fit) {
  fit_ = fit;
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
  QSize device = devicePixelSize();
  FrameRect r = fitFrame(device.width(), device.height(), fit_);
  if (scaled_.size() != QSize(r.w, r.h)) {
    scaled_ = stretchFrame(frame_, QSize(r.w, r.h));
    scaled_.setDevicePixelRatio(devicePixelRatioF());
  }
  QPainter painter(this);
  qreal ratio = devicePixelRatioF();
  QRectF placed(r.x / ratio, r.y / ratio, r.w / ratio, r.h / ratio);
  if (fit_ != FrameFit::Stretch) painter.fillRect(rect(), Qt::black);
  painter.drawImage(placed.topLeft(), scaled_);
}
