#include "platform/qt_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/qt_language.h"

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

// Four pixels at once, in whatever vector registers the machine has: the
// compiler does not vectorise these loops on its own at -O2, and the fills
// and masked copies are most of what a frame costs to draw.
using FourPixels = QRgb __attribute__((vector_size(4 * sizeof(QRgb))));

template <class Op>
void combinePixels(QRgb* dst, const QRgb* src, int n, Op op) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    FourPixels d, s;
    std::memcpy(&d, dst + i, sizeof d);
    std::memcpy(&s, src + i, sizeof s);
    d = op(d, s);
    std::memcpy(dst + i, &d, sizeof d);
  }
  for (; i < n; ++i) dst[i] = op(dst[i], src[i]);
}

void combineRow(RasterOp op, QRgb* dst, const QRgb* src, int n) {
  switch (op) {
    case RasterOp::SrcCopy:
      std::copy(src, src + n, dst);
      return;
    case RasterOp::SrcAnd:
      return combinePixels(dst, src, n, [](auto d, auto s) { return d & s; });
    case RasterOp::SrcPaint:
      return combinePixels(dst, src, n, [](auto d, auto s) { return d | s; });
  }
}

}  // namespace

QtCanvas::QtCanvas(int width, int height, FrameSize frame) : frame_(frame), font_(fontNumber(kFontPop)) {
  resize(width, height);
}

QtCanvas::~QtCanvas() = default;

void QtCanvas::resize(int width, int height) {
  pending_.clear();
  forgetDrawn();
  painter_.reset();
  width_ = width;
  height_ = height;
  surface_ = QImage(std::min(width, frame_.w), std::min(height, frame_.h), QImage::Format_RGB32);
  surface_.fill(Qt::white);
  bits_ = surface_.bits();
  stride_ = surface_.bytesPerLine();
  surfaceSize_ = surface_.size();
  painted_ = QRect();
  changed_ = surface_.rect() & frameRect();
  changedParts_.clear();
}

const std::vector<QRect>& QtCanvas::takeChanged() const {
  flush();
  taken_.clear();
  for (const QRect& part : changedParts_) {
    const QRect inside = part & frameRect();
    if (!inside.isEmpty()) taken_.push_back(inside);
  }
  changedParts_.clear();
  if (!changed_.isEmpty()) taken_.push_back(std::exchange(changed_, QRect()));
  return taken_;
}

// Reading the frame completes the drawing asked for, which changes nothing
// a reader can tell apart.
void QtCanvas::flush() const { const_cast<QtCanvas*>(this)->perform(); }

void QtCanvas::perform() {
  if (pending_.empty()) return;
  const bool fromClear = pending_.front().kind == Call::Kind::Clear;
  if (fromClear && pending_ == drawn_) return pending_.clear();
  PrintState end;
  const FrameKind kind = listOps(pending_, ops_, end);
  if (kind != FrameKind::None && kind == drawnKind_) {
    performWithin(damage(), end, kind);
  } else {
    for (const Call& call : pending_) carryOut(call, pending_.text(call));
  }
  keepDrawn(fromClear, kind);
}

// A frame is kept to be compared with the next one. Calls that are no frame
// (a clear inside them) are kept after the one they were drawn on, so that
// the same again from a clear is found the same; that is let go of once it
// is longer than any that could be drawn again the same.
void QtCanvas::keepDrawn(bool fromClear, FrameKind kind) {
  drawnKind_ = kind;
  if (fromClear || kind != FrameKind::None) {
    std::swap(drawn_, pending_);
    std::swap(drawnOps_, ops_);
    pending_.clear();
    return;
  }
  constexpr size_t kLongestKept = 2048;
  if (drawn_.size() + pending_.size() > kLongestKept) {
    forgetDrawn();
  } else if (!drawn_.empty()) {
    drawn_.append(pending_);
  }
  pending_.clear();
}

void QtCanvas::forgetDrawn() {
  drawn_.clear();
  drawnOps_.clear();
  drawnKind_ = FrameKind::None;
}

QtCanvas::FrameKind QtCanvas::listOps(const CanvasCalls& calls, std::vector<Op>& ops, PrintState& state) {
  ops.clear();
  const uint64_t laidBefore = laid_.lastSerial();
  state = {font_, fontPoints_, textColour_, {printX_, printY_}};
  const bool fromClear = calls.front().kind == Call::Kind::Clear;
  const QRect area = QRect(QPoint(0, 0), surfaceSize_);
  // Painted by a fill or a plain copy of the list. A call that does not lie
  // wholly on one of them is taken whole, so that a text drawn again on the
  // same ground is copied in whole.
  size_t prints = 0;
  std::vector<QRect>& grounds = grounds_;
  grounds.clear();
  unground_.clear();
  loose_.clear();
  auto paints = [&](QRect box) {
    if (!box.isEmpty()) grounds.push_back(box);
  };
  auto onGround = [&](QRect box) {
    if (box.isEmpty()) return true;
    return std::any_of(grounds.begin(), grounds.end(), [&](const QRect& g) { return g.contains(box); });
  };
  auto lies = [&](QRect box) {
    if (!onGround(box)) unground_.push_back(box);
  };
  auto liesLoose = [&](size_t op) {
    if (!onGround(ops[op].box)) loose_.push_back({op, grounds.size()});
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    const Call& c = calls[i];
    const auto& a = c.args;
    switch (c.kind) {
      case Call::Kind::Clear:
        if (i > 0) return FrameKind::None;
        state.at = {};
        break;
      case Call::Kind::Fill: {
        const QRect box = a[2] > 0 && a[3] > 0 ? QRect(a[0], a[1], a[2], a[3]) & area : QRect();
        ops.push_back({box, i, {}, 0});
        if (!fromClear) paints(box);
        break;
      }
      case Call::Kind::Blit: {
        const QRect box = blitBox(a[0], a[1], a[2], a[3], static_cast<PictureId>(a[4]), a[5], a[6]);
        ops.push_back({box, i, {}, 0});
        if (fromClear) break;
        if (static_cast<RasterOp>(a[7]) == RasterOp::SrcCopy) {
          paints(box);
        } else {
          lies(box);
        }
        break;
      }
      case Call::Kind::FontName:
        state.font = a[0];
        break;
      case Call::Kind::FontSize:
        state.fontPoints = c.points;
        break;
      case Call::Kind::TextColour:
        state.textColour = static_cast<Colour>(a[0]);
        break;
      case Call::Kind::Position:
        state.at = {a[0], a[1]};
        break;
      case Call::Kind::Print: {
        LaidText& laid = recall(prints++, state.font, state.fontPoints, state.textColour, calls.text(c));
        ops.push_back({laid.ink.translated(state.at) & area, i, state.at, laid.serial, &laid});
        if (!fromClear) liesLoose(ops.size() - 1);
        state.at = a[0] != 0 ? QPoint(0, state.at.y() + laid.lineHeight) : state.at + QPoint(laid.advance, 0);
        break;
      }
    }
  }
  // A text laid out on the way may have made the cache let go of another.
  if (laid_.lastSerial() != laidBefore) {
    for (Op& op : ops) op.laid = nullptr;
  }
  return fromClear ? FrameKind::FromClear : FrameKind::OnTop;
}

// The calls alike at the start and at the end of both lists paint the same
// pixels on the same ground; the boxes of the others, in either list, are
// where the frames may differ. Two lists of one length are compared call by
// call between those, since a pixel that no differing call touches is then
// touched by the same calls in the same order in both (two wells' pieces
// moving, one at each end of the list, leave all between them alike). Many
// boxes are taken as the one around them.
const DisjointBoxes& QtCanvas::damage() {
  auto same = [this](const Op& was, const Op& now) {
    return was.box == now.box && was.at == now.at && was.text == now.text && drawn_.same(was.call, pending_, now.call);
  };
  const std::vector<Op>& was = drawnOps_;
  const std::vector<Op>& now = ops_;
  const size_t both = std::min(was.size(), now.size());
  size_t head = 0;
  while (head < both && same(was[head], now[head])) ++head;
  size_t tail = 0;
  while (tail < both - head && same(was[was.size() - 1 - tail], now[now.size() - 1 - tail])) ++tail;
  differing_.clear();
  if (was.size() == now.size()) {
    for (size_t i = head; i < now.size() - tail; ++i) {
      if (same(was[i], now[i])) continue;
      differing_.push_back(was[i].box);
      differing_.push_back(now[i].box);
    }
  } else {
    for (const auto* list : {&was, &now}) {
      for (size_t i = head; i < list->size() - tail; ++i) differing_.push_back((*list)[i].box);
    }
  }
  constexpr size_t kMostBoxes = 48;
  const bool many = differing_.size() > kMostBoxes;
  QRect around;
  std::swap(damage_, lastDamage_);
  damage_.clear();
  for (const QRect& box : differing_) {
    if (many) {
      around |= box;
    } else {
      damage_.add(box);
    }
  }
  damage_.add(around);
  for (const QRect& box : unground_) damage_.add(box);
  // A text found at rest in the frame before, with the same calls before it
  // and none of its pixels written since, is at rest still.
  for (const Loose& text : loose_) {
    Op& op = ops_[text.op];
    const bool still = text.op < head && was[text.op].rested && !lastDamage_.intersects(op.box);
    op.rested = still || leavesAsItIs(op, text.grounds);
    if (!op.rested) damage_.add(op.box);
  }
  return damage_;
}

// Each pixel of a text is set from that pixel alone, the same wherever the
// text is printed: where its last drawing found what it left, drawing it
// again on that changes nothing. Where a fill or a plain copy of the list
// paints before it, the ground is the list's own, as in the frame before.
bool QtCanvas::leavesAsItIs(const Op& op, size_t grounds) {
  if (!op.laid || op.box.translated(-op.at) != op.laid->drawn) return false;
  bare_.clear();
  bare_.add(op.box);
  for (size_t i = 0; i < grounds && !bare_.empty(); ++i) bare_.subtract(grounds_[i]);
  for (const QRect& part : bare_) {
    if (!settled(*op.laid, op.box, part)) return false;
  }
  return true;
}

bool QtCanvas::settled(const LaidText& laid, QRect box, QRect part) const {
  const size_t n = static_cast<size_t>(box.width());
  const size_t bytes = static_cast<size_t>(part.width()) * sizeof(QRgb);
  const size_t first = (part.top() - box.top()) * n + (part.left() - box.left());
  const QRgb* before = laid.before.data() + first;
  const QRgb* after = laid.after.data() + first;
  for (int row = 0; row < part.height(); ++row) {
    if (std::memcmp(after + row * n, before + row * n, bytes) != 0) return false;
  }
  return sameGround(laid, box, part);
}

// The marks of the calls stay inside `damage`, which is reported whole.
void QtCanvas::performWithin(const DisjointBoxes& damage, const PrintState& end, FrameKind kind) {
  const QRect changedBefore = changed_;
  const bool fromClear = kind == FrameKind::FromClear;
  if (fromClear) {
    for (const QRect& part : damage) fillNow(part.x(), part.y(), part.width(), part.height(), 0xFFFFFF);
    painted_ = QRect();
  }
  size_t next = 0;
  for (size_t i = fromClear ? 1 : 0; i < pending_.size(); ++i) {
    if (next < ops_.size() && ops_[next].call == i) {
      carryOutWithin(pending_[i], ops_[next++], damage);
    } else {
      carryOut(pending_[i], pending_.text(pending_[i]));
    }
  }
  for (const Op& op : ops_) painted_ |= op.box;
  printX_ = end.at.x();
  printY_ = end.at.y();
  changed_ = changedBefore;
  changedParts_.insert(changedParts_.end(), damage.begin(), damage.end());
}

void QtCanvas::carryOutWithin(const Call& c, const Op& op, const DisjointBoxes& damage) {
  if (!damage.intersects(op.box)) return;
  if (c.kind == Call::Kind::Print) return printWithin(pending_.text(c), op, damage);
  const auto& a = c.args;
  for (const QRect& whole : damage) {
    const QRect part = whole & op.box;
    if (part.isEmpty()) continue;
    if (c.kind == Call::Kind::Fill) {
      fillNow(part.x(), part.y(), part.width(), part.height(), static_cast<Colour>(a[4]));
    } else {
      blitNow(part.x(), part.y(), part.width(), part.height(), static_cast<PictureId>(a[4]),
              a[5] + part.x() - a[0], a[6] + part.y() - a[1], static_cast<RasterOp>(a[7]));
    }
  }
}

// A text wholly inside is drawn as always; one partly inside is drawn in
// each part alone, leaving the pixels of its last drawing elsewhere as they
// are: copied in where the part's ground is the one its last drawing found,
// since each of its pixels is set from that pixel alone, else drawn clipped.
void QtCanvas::printWithin(std::string_view text, const Op& op, const DisjointBoxes& damage) {
  printX_ = op.at.x();
  printY_ = op.at.y();
  LaidText& laid = op.laid ? *op.laid : laidOut(text);
  if (damage.covers(op.box)) return draw(laid);
  const bool drawnHere = op.box.translated(-op.at) == laid.drawn;
  QPainter* p = nullptr;
  for (const QRect& whole : damage) {
    const QRect part = whole & op.box;
    if (part.isEmpty()) continue;
    mark(part);
    if (drawnHere && sameGround(laid, op.box, part)) {
      pasteDrawn(laid, op.box, part);
      continue;
    }
    if (!p) {
      p = &painter();
      p->setFont(laid.font);
      p->setPen(QColor(toQRgb(textColour_)));
    }
    p->setClipRect(part);
    p->drawStaticText(op.at, laid.text);
  }
  if (p) p->setClipping(false);
}

// `text` is a print's.
void QtCanvas::carryOut(const Call& c, std::string_view text) {
  const auto& a = c.args;
  switch (c.kind) {
    case Call::Kind::Clear:
      return clearNow();
    case Call::Kind::Fill:
      return fillNow(a[0], a[1], a[2], a[3], static_cast<Colour>(a[4]));
    case Call::Kind::FontName:
      font_ = a[0];
      return;
    case Call::Kind::FontSize:
      fontPoints_ = c.points;
      return;
    case Call::Kind::TextColour:
      textColour_ = static_cast<Colour>(a[0]);
      return;
    case Call::Kind::Position:
      printX_ = a[0];
      printY_ = a[1];
      return;
    case Call::Kind::Print:
      return printNow(text, a[0] != 0);
    case Call::Kind::Blit:
      return blitNow(a[0], a[1], a[2], a[3], static_cast<PictureId>(a[4]), a[5], a[6], static_cast<RasterOp>(a[7]));
  }
}

void QtCanvas::mark(QRect box) {
  box &= frameRect();
  painted_ |= box;
  changed_ |= box;
}

QString QtCanvas::loadPictures(const QString& gameDir) { return usePictures(readPictureFiles(gameDir)); }

QString QtCanvas::usePictures(const PictureFiles& files) {
  if (!files.error.isEmpty()) return files.error;
  flush();
  forgetDrawn();
  pictures_ = files.pictures;
  for (size_t i = 0; i < pictures_.size(); ++i) pictureSizes_[i] = pictures_[i].size();
  return {};
}

// The calls recorded so far copy from the pictures they were made with; a
// drawing from the new ones is no longer the one on the surface.
void QtCanvas::setPicture(PictureId id, const QImage& picture) {
  flush();
  forgetDrawn();
  pictures_.at(static_cast<size_t>(id)) = picture.convertToFormat(QImage::Format_RGB32);
  pictureSizes_.at(static_cast<size_t>(id)) = picture.size();
}

QImage QtCanvas::frame() const {
  flush();
  return surface_.copy(frameRect());
}

Colour QtCanvas::pixel(int x, int y) const {
  flush();
  if (!surface_.valid(x, y)) return 0xFFFFFF;
  return fromQRgb(surface_.pixel(x, y));
}

void QtCanvas::clear() { record({Call::Kind::Clear}); }

void QtCanvas::fillBox(int x, int y, int w, int h, Colour colour) {
  record({Call::Kind::Fill, {x, y, w, h, static_cast<int>(colour)}});
}

void QtCanvas::setFontName(std::string_view name) { record({Call::Kind::FontName, {fontNumber(name)}}); }

int QtCanvas::fontNumber(std::string_view name) {
  const auto found = std::find(fontNames_.begin(), fontNames_.end(), name);
  if (found != fontNames_.end()) return static_cast<int>(found - fontNames_.begin());
  fontNames_.emplace_back(name);
  return static_cast<int>(fontNames_.size() - 1);
}

void QtCanvas::setFontSize(double points) { record({Call::Kind::FontSize, {}, points}); }

void QtCanvas::setTextColour(Colour colour) { record({Call::Kind::TextColour, {static_cast<int>(colour)}}); }

void QtCanvas::setPrintPosition(int x, int y) { record({Call::Kind::Position, {x, y}}); }

void QtCanvas::print(std::string_view text, bool endLine) {
  pending_.add({Call::Kind::Print, {endLine ? 1 : 0}}, text);
}

std::string_view QtCanvas::text(GameText t) { return shownText(t); }

void QtCanvas::blit(int x, int y, int w, int h, PictureId source, int srcX, int srcY, RasterOp op) {
  record({Call::Kind::Blit, {x, y, w, h, static_cast<int>(source), srcX, srcY, static_cast<int>(op)}});
}

void QtCanvas::clearNow() {
  const QRect white = painted_;
  fillNow(white.x(), white.y(), white.width(), white.height(), 0xFFFFFF);
  painted_ = QRect();
  printX_ = printY_ = 0;
}

void QtCanvas::fillNow(int x, int y, int w, int h, Colour colour) {
  int left = std::max(x, 0), right = std::min(x + w, surfaceSize_.width());
  int top = std::max(y, 0), bottom = std::min(y + h, surfaceSize_.height());
  if (left >= right || top >= bottom) return;
  mark(QRect(left, top, right - left, bottom - top));
  // The first row is filled, and copied into the others.
  QRgb* first = rowAt(top) + left;
  std::fill(first, first + (right - left), toQRgb(colour));
  const size_t bytes = static_cast<size_t>(right - left) * sizeof(QRgb);
  for (int row = top + 1; row < bottom; ++row) std::memcpy(rowAt(row) + left, first, bytes);
}

void QtCanvas::printNow(std::string_view text, bool endLine) {
  LaidText& laid = laidOut(text);
  draw(laid);
  if (endLine) {
    printX_ = 0;
    printY_ += laid.lineHeight;
  } else {
    printX_ += laid.advance;
  }
}

void QtCanvas::draw(LaidText& laid) {
  QPoint at(printX_, printY_);
  QRect box = laid.ink.translated(at) & QRect(QPoint(0, 0), surfaceSize_);
  if (box.isEmpty()) return;
  if (box.translated(-at) == laid.drawn && sameGround(laid, box, box)) {
    mark(box);
    return pasteDrawn(laid, box, box);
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

bool QtCanvas::sameGround(const LaidText& laid, QRect box, QRect part) const {
  const size_t n = static_cast<size_t>(box.width());
  const size_t bytes = static_cast<size_t>(part.width()) * sizeof(QRgb);
  const QRgb* before = laid.before.data() + (part.top() - box.top()) * n + (part.left() - box.left());
  for (int row = 0; row < part.height(); ++row) {
    const QRgb* line = rowAt(part.top() + row) + part.left();
    if (std::memcmp(line, before + row * n, bytes) != 0) return false;
  }
  return true;
}

void QtCanvas::pasteDrawn(const LaidText& laid, QRect box, QRect part) {
  const size_t n = static_cast<size_t>(box.width());
  const size_t bytes = static_cast<size_t>(part.width()) * sizeof(QRgb);
  const QRgb* after = laid.after.data() + (part.top() - box.top()) * n + (part.left() - box.left());
  for (int row = 0; row < part.height(); ++row) std::memcpy(rowAt(part.top() + row) + part.left(), after + row * n, bytes);
}

void QtCanvas::copyBox(QRect box, std::vector<QRgb>& out) const {
  const size_t n = static_cast<size_t>(box.width());
  out.resize(n * static_cast<size_t>(box.height()));
  for (int row = 0; row < box.height(); ++row) {
    const QRgb* line = rowAt(box.top() + row) + box.left();
    std::copy(line, line + n, out.begin() + static_cast<ptrdiff_t>(row * n));
  }
}


// A frame's texts are mostly those of the frame before in the same order:
// comparing a print with the one at its place then costs less than building
// and hashing its key. The cache is told of the use all the same, so that
// it lets go of the same texts.
LaidText& QtCanvas::recall(size_t nth, int font, double points, Colour colour, std::string_view text) {
  if (nth >= recalled_.size()) recalled_.resize(nth + 1);
  Recalled& r = recalled_[nth];
  const int pixels = pixelSize(points);
  if (r.laid && r.serial == laid_.lastSerial() && r.pixels == pixels && r.colour == colour && r.font == font &&
      r.text == text) {
    laid_.use(r.place);
    return *r.laid;
  }
  LaidText& laid = laidOut(fontNames_[font], points, colour, text, &r.place);
  r.font = font;
  r.pixels = pixels;
  r.colour = colour;
  r.text.assign(text);
  r.laid = &laid;
  r.serial = laid_.lastSerial();
  return laid;
}

// Keyed by font, size, colour and string.
LaidText& QtCanvas::laidOut(std::string_view font, double points, Colour colour, std::string_view text,
                            QtTextCache::Place* place) {
  int pixels = pixelSize(points);
  key_.assign(font).append(1, '\0').append(std::to_string(pixels)).append(1, '\0');
  key_.append(std::to_string(colour)).append(1, '\0').append(text);
  if (LaidText* found = laid_.find(key_, place)) return *found;
  LaidText laid;
  laid.font = QFont(fromUtf8(font));
  laid.font.setPixelSize(pixels);
  laid.font.setBold(true);
  QFontMetrics metrics(laid.font, &surface_);
  QString line = fromUtf8(text);
  laid.characters = static_cast<int>(line.size());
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
  LaidText& added = laid_.add(key_, std::move(laid));
  if (place) laid_.find(key_, place);
  return added;
}

// The painter stays open on the surface; the raster copies write to the same
// pixels directly, which an open painter allows.
QPainter& QtCanvas::painter() {
  if (!painter_) painter_ = std::make_unique<QPainter>(&surface_);
  return *painter_;
}

QRect QtCanvas::blitBox(int x, int y, int w, int h, PictureId source, int srcX, int srcY) const {
  const QSize src = pictureSizes_.at(static_cast<size_t>(source));
  int c0 = std::max({0, -x, -srcX});
  int c1 = std::min({w, surfaceSize_.width() - x, src.width() - srcX});
  int r0 = std::max({0, -y, -srcY});
  int r1 = std::min({h, surfaceSize_.height() - y, src.height() - srcY});
  if (c0 >= c1 || r0 >= r1) return {};
  return {x + c0, y + r0, c1 - c0, r1 - r0};
}

void QtCanvas::blitNow(int x, int y, int w, int h, PictureId source, int srcX, int srcY, RasterOp op) {
  const QRect box = blitBox(x, y, w, h, source, srcX, srcY);
  if (box.isEmpty()) return;
  mark(box);
  const QImage& src = pictures_.at(static_cast<size_t>(source));
  const int c0 = box.left() - x, c1 = box.right() + 1 - x, r0 = box.top() - y, r1 = box.bottom() + 1 - y;
  const uchar* srcBits = src.constBits();
  const qsizetype srcStride = src.bytesPerLine();
  for (int r = r0; r < r1; ++r) {
    QRgb* dst = rowAt(y + r) + x;
    auto* srcLine = reinterpret_cast<const QRgb*>(srcBits + (srcY + r) * srcStride) + srcX;
    combineRow(op, dst + c0, srcLine + c0, c1 - c0);
  }
}
