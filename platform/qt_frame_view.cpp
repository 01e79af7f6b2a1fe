#include "platform/qt_frame_view.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/qt_canvas.h"

namespace {

// For each of n destination pixels, the source pixel under its centre.
std::vector<int> sourceMap(int source, int n) {
  std::vector<int> map(static_cast<size_t>(n));
  for (int d = 0; d < n; ++d) {
    map[static_cast<size_t>(d)] = static_cast<int>((2LL * d + 1) * source / (2LL * n));
  }
  return map;
}

const QRgb* rowOf(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

}  // namespace

void FrameScaler::resize(QSize size) {
  out_ = QImage(size, QImage::Format_RGB32);
  columns_ = sourceMap(kFrameWidth, size.width());
  rows_ = sourceMap(kFrameHeight, size.height());
}

const QImage& FrameScaler::scale(const QImage& frame, QSize size, qreal ratio) {
  if (out_.size() != size) resize(size);
  out_.setDevicePixelRatio(ratio);
  const int w = size.width();
  const qsizetype stride = out_.bytesPerLine();
  uchar* bits = out_.bits();
  int previous = -1;
  for (int y = 0; y < size.height(); ++y) {
    auto* dst = reinterpret_cast<QRgb*>(bits + y * stride);
    int row = rows_[static_cast<size_t>(y)];
    if (row == previous) {
      std::memcpy(dst, bits + (y - 1) * stride, static_cast<size_t>(w) * sizeof(QRgb));
      continue;
    }
    previous = row;
    const QRgb* src = rowOf(frame, row);
    const int* column = columns_.data();
    for (int x = 0; x < w; ++x) dst[x] = src[column[x]];
  }
  return out_;
}

QImage stretchFrame(const QImage& frame, QSize size) {
  FrameScaler scaler;
  return scaler.scale(frame, size);
}

QtFrameView::QtFrameView(const QtCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas), frame_(kFrameWidth, kFrameHeight, QImage::Format_RGB32) {
  // Every paint covers the whole widget, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  frame_.fill(Qt::white);
  takeFrame();
}

void QtFrameView::present() {
  if (!takeFrame()) return;
  scaled_ = false;
  update();
}

// A canvas smaller than the frame leaves the rest of the frame white.
bool QtFrameView::takeFrame() {
  const QImage& surface = canvas_.surface();
  const int w = std::min(surface.width(), kFrameWidth);
  const int h = std::min(surface.height(), kFrameHeight);
  const size_t bytes = static_cast<size_t>(w) * sizeof(QRgb);
  bool changed = false;
  for (int y = 0; y < h; ++y) {
    const uchar* src = surface.constScanLine(y);
    if (!changed && std::memcmp(frame_.constScanLine(y), src, bytes) == 0) continue;
    changed = true;
    std::memcpy(frame_.scanLine(y), src, bytes);
  }
  return changed;
}

void QtFrameView::setFit(FrameFit fit) {
  fit_ = fit;
  scaled_ = false;
  update();
}

QSize QtFrameView::sizeHint() const { return {kFrameWidth, kFrameHeight}; }

QSize QtFrameView::devicePixelSize() const {
  qreal ratio = devicePixelRatioF();
  return {qRound(width() * ratio), qRound(height() * ratio)};
}

// The frame is scaled once per presented frame, or again when the fit, the
// widget's size or its screen changed since; only the margins around it are
// painted black.
void QtFrameView::paintEvent(QPaintEvent*) {
  QSize device = devicePixelSize();
  FrameRect r = fitFrame(device.width(), device.height(), fit_);
  qreal ratio = devicePixelRatioF();
  if (!scaled_ || scaler_.image().size() != QSize(r.w, r.h) || scaler_.image().devicePixelRatio() != ratio) {
    scaler_.scale(frame_, QSize(r.w, r.h), ratio);
    scaled_ = true;
  }
  QPainter painter(this);
  QRectF placed(r.x / ratio, r.y / ratio, r.w / ratio, r.h / ratio);
  if (fit_ != FrameFit::Stretch) {
    QRegion margins = QRegion(rect()) - QRegion(placed.toAlignedRect());
    for (const QRect& band : margins) painter.fillRect(band, Qt::black);
  }
  painter.drawImage(placed.topLeft(), scaler_.image());
}
