#include "platform/qt_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The only place where the game's &HBBGGRR meets Qt's 0xAARRGGBB.
QRgb toQRgb(Colour c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Colour fromQRgb(QRgb p) {
  return static_cast<Colour>(qRed(p)) | static_cast<Colour>(qGreen(p)) << 8 | static_cast<Colour>(qBlue(p)) << 16;
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Font sizes are points at 96 pixels per inch, rounded to whole pixels as
// the Windows font mapper does (8 pt is 11 px, 12 pt 16 px).
int pixelSize(double points) { return std::max(1, qRound(points * 96.0 / 72.0)); }

void combineRow(RasterOp op, QRgb* dst, const QRgb* src, int n) {
  switch (op) {
    case RasterOp::SrcCopy:
      std::copy(src, src + n, dst);
      return;
    case RasterOp::SrcAnd:
      for (int i = 0; i < n; ++i) dst[i] &= src[i];
      return;
    case RasterOp::SrcPaint:
      for (int i = 0; i < n; ++i) dst[i] |= src[i];
      return;
  }
}

}  // namespace

QtCanvas::QtCanvas(int width, int height) : fontName_(kFontPop) { resize(width, height); }

QtCanvas::~QtCanvas() = default;

void QtCanvas::resize(int width, int height) {
  painter_.reset();
  width_ = width;
  height_ = height;
  surface_ = QImage(std::min(width, kFrameWidth), std::min(height, kFrameHeight), QImage::Format_RGB32);
  surface_.fill(Qt::white);
  bits_ = surface_.bits();
  stride_ = surface_.bytesPerLine();
  painted_ = QRect();
  changed_ = surface_.rect() & QRect(0, 0, kFrameWidth, kFrameHeight);
}

QRect QtCanvas::takeChanged() const { return std::exchange(changed_, QRect()); }

void QtCanvas::mark(QRect box) {
  box &= QRect(0, 0, kFrameWidth, kFrameHeight);
  painted_ |= box;
  changed_ |= box;
}

QString QtCanvas::loadPictures(const QString& gameDir) { return usePictures(readPictureFiles(gameDir)); }

QString QtCanvas::usePictures(const PictureFiles& files) {
  if (!files.error.isEmpty()) return files.error;
  pictures_ = files.pictures;
  return {};
}

void QtCanvas::setPicture(PictureId id, const QImage& picture) {
  pictures_.at(static_cast<size_t>(id)) = picture.convertToFormat(QImage::Format_RGB32);
}

QImage QtCanvas::frame() const { return surface_.copy(0, 0, kFrameWidth, kFrameHeight); }

Colour QtCanvas::pixel(int x, int y) const {
  if (!surface_.valid(x, y)) return 0xFFFFFF;
  return fromQRgb(surface_.pixel(x, y));
}

void QtCanvas::clear() {
  const QRect white = painted_;
  fillBox(white.x(), white.y(), white.width(), white.height(), 0xFFFFFF);
  painted_ = QRect();
  printX_ = printY_ = 0;
}

void QtCanvas::fillBox(int x, int y, int w, int h, Colour colour) {
  int left = std::max(x, 0), right = std::min(x + w, surface_.width());
  int top = std::max(y, 0), bottom = std::min(y + h, surface_.height());
  if (left >= right || top >= bottom) return;
  mark(QRect(left, top, right - left, bottom - top));
  QRgb value = toQRgb(colour);
  for (int row = top; row < bottom; ++row) {
    QRgb* line = rowAt(row);
    std::fill(line + left, line + right, value);
  }
}

void QtCanvas::setFontName(std::string_view name) { fontName_ = name; }

void QtCanvas::setFontSize(double points) { fontPoints_ = points; }

void QtCanvas::setTextColour(Colour colour) { textColour_ = colour; }

void QtCanvas::setPrintPosition(int x, int y) {
  printX_ = x;
  printY_ = y;
}

void QtCanvas::print(std::string_view text, bool endLine) {
  Laid& laid = laidOut(text);
  draw(laid);
  if (endLine) {
    printX_ = 0;
    printY_ += laid.lineHeight;
  } else {
    printX_ += laid.advance;
  }
}

void QtCanvas::draw(Laid& laid) {
  QPoint at(printX_, printY_);
  QRect box = laid.ink.translated(at) & surface_.rect();
  if (box.isEmpty()) return;
  if (box.translated(-at) == laid.drawn && sameGround(laid, box)) {
    mark(box);
    return pasteBox(box, laid.after);
  }
  mark(box);
  copyBox(box, laid.before);
  QPainter& p = painter();
  p.setFont(laid.font);
  p.setPen(QColor(toQRgb(textColour_)));
  p.drawStaticText(at, laid.text);
  copyBox(box, laid.after);
  laid.drawn = box.translated(-at);
}

bool QtCanvas::sameGround(const Laid& laid, QRect box) const {
  const size_t n = static_cast<size_t>(box.width());
  for (int row = 0; row < box.height(); ++row) {
    const QRgb* line = rowAt(box.top() + row) + box.left();
    if (std::memcmp(line, laid.before.data() + row * n, n * sizeof(QRgb)) != 0) return false;
  }
  return true;
}

void QtCanvas::copyBox(QRect box, std::vector<QRgb>& out) const {
  const size_t n = static_cast<size_t>(box.width());
  out.resize(n * static_cast<size_t>(box.height()));
  for (int row = 0; row < box.height(); ++row) {
    const QRgb* line = rowAt(box.top() + row) + box.left();
    std::copy(line, line + n, out.begin() + static_cast<ptrdiff_t>(row * n));
  }
}

void QtCanvas::pasteBox(QRect box, const std::vector<QRgb>& in) {
  const size_t n = static_cast<size_t>(box.width());
  for (int row = 0; row < box.height(); ++row) {
    QRgb* line = rowAt(box.top() + row) + box.left();
    std::copy(in.begin() + static_cast<ptrdiff_t>(row * n), in.begin() + static_cast<ptrdiff_t>((row + 1) * n), line);
  }
}

// Keyed by font, size, colour and string. The number of different texts is
// small (the score is the one that grows), so the cache starts over in the
// rare case that it has grown large.
QtCanvas::Laid& QtCanvas::laidOut(std::string_view text) {
  constexpr size_t kMostTexts = 1024;
  int pixels = pixelSize(fontPoints_);
  key_.assign(fontName_).append(1, '\0').append(std::to_string(pixels)).append(1, '\0');
  key_.append(std::to_string(textColour_)).append(1, '\0').append(text);
  if (auto found = laid_.find(key_); found != laid_.end()) return found->second;
  if (laid_.size() >= kMostTexts) laid_.clear();
  Laid laid;
  laid.font = QFont(fromUtf8(fontName_));
  laid.font.setPixelSize(pixels);
  laid.font.setBold(true);
  QFontMetrics metrics(laid.font, &surface_);
  QString line = fromUtf8(text);
  laid.text = QStaticText(line);
  laid.text.setTextFormat(Qt::PlainText);
  laid.text.prepare(QTransform(), laid.font);
  laid.advance = metrics.horizontalAdvance(line);
  laid.lineHeight = metrics.height();
  // The ink box from the baseline, widened by the antialiased edge.
  constexpr int kEdge = 2;
  QRect ink = metrics.boundingRect(line).translated(0, metrics.ascent());
  ink |= QRect(0, 0, laid.advance, laid.lineHeight);
  laid.ink = ink.adjusted(-kEdge, -kEdge, kEdge, kEdge);
  return laid_.emplace(key_, std::move(laid)).first->second;
}

// The painter stays open on the surface; the raster copies write to the same
// pixels directly, which an open painter allows.
QPainter& QtCanvas::painter() {
  if (!painter_) painter_ = std::make_unique<QPainter>(&surface_);
  return *painter_;
}

void QtCanvas::blit(int x, int y, int w, int h, PictureId source, int srcX, int srcY, RasterOp op) {
  const QImage& src = pictures_.at(static_cast<size_t>(source));
  int c0 = std::max({0, -x, -srcX});
  int c1 = std::min({w, surface_.width() - x, src.width() - srcX});
  int r0 = std::max({0, -y, -srcY});
  int r1 = std::min({h, surface_.height() - y, src.height() - srcY});
  if (c0 >= c1 || r0 >= r1) return;
  mark(QRect(x + c0, y + r0, c1 - c0, r1 - r0));
  const uchar* srcBits = src.constBits();
  const qsizetype srcStride = src.bytesPerLine();
  for (int r = r0; r < r1; ++r) {
    QRgb* dst = rowAt(y + r) + x;
    auto* srcLine = reinterpret_cast<const QRgb*>(srcBits + (srcY + r) * srcStride) + srcX;
    combineRow(op, dst + c0, srcLine + c0, c1 - c0);
  }
}
