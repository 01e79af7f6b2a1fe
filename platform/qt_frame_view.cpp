#include "platform/qt_frame_view.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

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

}  // namespace

namespace {

// The image a paint device is when it is one of 32 bits a pixel. Else none.
QImage* storeImage(QPaintDevice* device) {
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
      format != QImage::Format_ARGB32) {
    return nullptr;
  }
  return image;
}

// The image the painter writes to when it is one of 32 bits a pixel reached
// by a plain shift: the window's backing store, for a widget on a raster
// surface at a device pixel ratio of 1. Else none.
QImage* directTarget(QPainter& painter) {
  if (painter.deviceTransform().type() > QTransform::TxTranslate) return nullptr;
  return storeImage(painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr);
}

}  // namespace

void FrameScaler::mapFor(QSize size) {
  if (mapped_ == size) return;
  mapped_ = size;
  columns_ = sourceMap(source_.w, size.width());
  rows_ = sourceMap(source_.h, size.height());
}

const QImage& FrameScaler::scale(const QImage& frame, QSize size, qreal ratio) {
  if (out_.size() != size) out_ = QImage(size, QImage::Format_RGB32);
  out_.setDevicePixelRatio(1);
  scaleInto(frame, out_, QRect(QPoint(0, 0), size), out_.rect());
  out_.setDevicePixelRatio(ratio);
  return out_;
}

void FrameScaler::scaleInto(const QImage& frame, QImage& target, QRect place, QRect clip) {
  mapFor(place.size());
  const QRect area = place & clip & target.rect();
  if (area.isEmpty()) return;
  const int x0 = area.left() - place.left();
  const int w = area.width();
  const qsizetype stride = target.bytesPerLine();
  uchar* bits = target.bits();
  int previous = -1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* dst = reinterpret_cast<QRgb*>(bits + y * stride) + area.left();
    int row = rows_[static_cast<size_t>(y - place.top())];
    if (row == previous) {
      std::memcpy(dst, reinterpret_cast<const QRgb*>(bits + (y - 1) * stride) + area.left(), w * sizeof(QRgb));
      continue;
    }
    previous = row;
    auto* src = reinterpret_cast<const QRgb*>(frame.constScanLine(row));
    const int* column = columns_.data() + x0;
    for (int x = 0; x < w; ++x) dst[x] = src[column[x]];
  }
}

QImage stretchFrame(const QImage& frame, QSize size, FrameSize source) {
  FrameScaler scaler(source);
  return scaler.scale(frame, size);
}

QtFrameView::QtFrameView(const QtCanvas& canvas, QWidget* parent)
    : QWidget(parent),
      canvas_(canvas),
      frame_(canvas.frameSize().w, canvas.frameSize().h, QImage::Format_RGB32),
      scaler_(canvas.frameSize()) {
  // Every paint covers the whole widget, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  frame_.fill(Qt::white);
  takeFrame();
}

void QtFrameView::present() {
  followFrameSize();
  const std::vector<QRect>& changed = takeFrame();
  if (changed.empty()) return;
  scaled_ = false;
  const QSize device = devicePixelSize();
  const FrameRect placed = fitFrame(device.width(), device.height(), fit_, canvas_.frameSize());
  const qreal ratio = devicePixelRatioF();
  QRegion area;
  for (const QRect& part : changed) area += shownArea(part, placed, ratio);
  if (presentInStore(area)) return;
  update(area);
}

// The changed part is scaled straight into the window's backing store and
// sent to the screen at once, without a paint event: on a raster window at
// a device pixel ratio of 1 whose backing store is an image of 32 bits a
// pixel, and only while nothing is shown over the view. Elsewhere the
// widget is repainted as any other. Returns whether the part was sent.
bool QtFrameView::presentInStore(const QRegion& area) {
  if (!isVisible() || !updatesEnabled() || devicePixelRatioF() != 1 || coveredByChild()) return false;
  QWidget* top = window();
  QWindow* handle = top->windowHandle();
  QBackingStore* store = backingStore();
  if (!store || !handle || !handle->isExposed() || store->size() != top->size()) return false;
  const QPoint at = mapTo(top, QPoint(0, 0));
  const FrameRect r = fitFrame(width(), height(), fit_, canvas_.frameSize());
  const QRect placed = QRect(r.x, r.y, r.w, r.h).translated(at);
  const QRegion sent = area.translated(at) & placed;
  store->beginPaint(sent);
  QImage* target = storeImage(store->paintDevice());
  if (target) {
    for (const QRect& part : sent) scaler_.scaleInto(frame_, *target, placed, part);
  }
  store->endPaint();
  if (!target) return false;
  store->flush(sent, handle);
  return true;
}

bool QtFrameView::coveredByChild() const {
  for (const QObject* child : children()) {
    if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible()) return true;
  }
  return false;
}

// The widget's area that shows the given frame pixels, a pixel wider on every
// side so that rounding never leaves one out.
QRect QtFrameView::shownArea(QRect source, const FrameRect& r, qreal ratio) const {
  auto across = [](int at, int frame, int size) { return static_cast<int>(static_cast<long long>(at) * size / frame); };
  const FrameSize frame = canvas_.frameSize();
  int left = r.x + across(source.left(), frame.w, r.w) - 1;
  int right = r.x + across(source.right() + 1, frame.w, r.w) + 1;
  int top = r.y + across(source.top(), frame.h, r.h) - 1;
  int bottom = r.y + across(source.bottom() + 1, frame.h, r.h) + 1;
  QRectF area(left / ratio, top / ratio, (right - left) / ratio, (bottom - top) / ratio);
  return area.toAlignedRect() & rect();
}

namespace {

// The first and the last of n pixels that differ between two rows that are
// known to differ.
std::pair<int, int> differingSpan(const QRgb* a, const QRgb* b, int n) {
  int first = 0, last = n - 1;
  while (a[first] == b[first]) ++first;
  while (a[last] == b[last]) --last;
  return {first, last};
}

}  // namespace

// Only the parts of the frame the canvas reports changed are compared and
// copied; a canvas smaller than the frame leaves the rest of it white. The
// result is the part that differed from the frame shown, or none: for each
// run of changed rows of a part, the columns that changed in them, so that
// a piece moving at the top and a face changing at the bottom repaint two
// small boxes rather than everything between them.
const std::vector<QRect>& QtFrameView::takeFrame() {
  const QImage& surface = canvas_.surface();
  differed_.clear();
  for (const QRect& part : canvas_.takeChanged()) takePart(surface, part & surface.rect());
  return differed_;
}

void QtFrameView::takePart(const QImage& surface, QRect part) {
  const size_t offset = static_cast<size_t>(part.left()) * sizeof(QRgb);
  const size_t bytes = static_cast<size_t>(part.width()) * sizeof(QRgb);
  const uchar* from = surface.constBits();
  uchar* to = frame_.bits();
  const qsizetype fromStride = surface.bytesPerLine(), toStride = frame_.bytesPerLine();
  QRect run;  // the changed rows just above, and their changed columns
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const uchar* src = from + y * fromStride + offset;
    uchar* dst = to + y * toStride + offset;
    if (std::memcmp(dst, src, bytes) == 0) {
      if (!run.isEmpty()) differed_.push_back(std::exchange(run, QRect()));
      continue;
    }
    auto [left, right] = differingSpan(reinterpret_cast<const QRgb*>(dst), reinterpret_cast<const QRgb*>(src),
                                       part.width());
    std::memcpy(dst, src, bytes);
    run |= QRect(part.left() + left, y, right - left + 1, 1);
  }
  if (!run.isEmpty()) differed_.push_back(run);
}

// The canvas's frame region may change size between two frames (a match
// begins or ends); the frame shown starts white at the new size.
void QtFrameView::followFrameSize() {
  const FrameSize size = canvas_.frameSize();
  if (frame_.size() == QSize(size.w, size.h)) return;
  frame_ = QImage(size.w, size.h, QImage::Format_RGB32);
  frame_.fill(Qt::white);
  scaler_ = FrameScaler(size);
  scaled_ = false;
  update();
}

void QtFrameView::setFit(FrameFit fit) {
  fit_ = fit;
  scaled_ = false;
  update();
}

QSize QtFrameView::sizeHint() const { return {canvas_.frameSize().w, canvas_.frameSize().h}; }

FrameSize QtFrameView::frameSize() const { return canvas_.frameSize(); }

QSize QtFrameView::devicePixelSize() const {
  qreal ratio = devicePixelRatioF();
  return {qRound(width() * ratio), qRound(height() * ratio)};
}


// On a raster window the frame is scaled straight into the window's backing
// store, which saves a copy of every window pixel, and only where the paint
// asks for it: a present asks only for the part of the frame that changed. Elsewhere (a widget
// grabbed into a picture, a high-density screen) it is scaled into the
// scaler's buffer, once per presented frame or again when the fit, the size
// or the screen changed, and drawn from there. Only the margins around the
// frame are painted black.
void QtFrameView::paintEvent(QPaintEvent* event) {
  QSize device = devicePixelSize();
  FrameRect r = fitFrame(device.width(), device.height(), fit_, canvas_.frameSize());
  qreal ratio = devicePixelRatioF();
  QPainter painter(this);
  QRectF placed(r.x / ratio, r.y / ratio, r.w / ratio, r.h / ratio);
  if (fit_ != FrameFit::Stretch) paintMargins(painter, placed.toAlignedRect());
  if (QImage* target = directTarget(painter)) {
    QPoint shift(qRound(painter.deviceTransform().dx()), qRound(painter.deviceTransform().dy()));
    for (const QRect& part : event->region()) {
      scaler_.scaleInto(frame_, *target, QRect(r.x, r.y, r.w, r.h).translated(shift),
                        (part & rect()).translated(shift));
    }
    scaled_ = false;
    return;
  }
  if (!scaled_ || scaler_.image().size() != QSize(r.w, r.h) || scaler_.image().devicePixelRatio() != ratio) {
    scaler_.scale(frame_, QSize(r.w, r.h), ratio);
    scaled_ = true;
  }
  painter.drawImage(placed.topLeft(), scaler_.image());
}

void QtFrameView::paintMargins(QPainter& painter, QRect placed) {
  const QRegion margins = QRegion(rect()) - QRegion(placed);
  for (const QRect& band : margins) painter.fillRect(band, Qt::black);
}
