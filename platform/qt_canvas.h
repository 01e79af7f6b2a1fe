#pragma once
// The canvas on Qt: a hidden RGB32 image with persistent contents that every
// frame is composed on, and the twenty picture sources it copies from.
//
// Only the frame region, (0, 0) to (300, 240) for the game alone and wider for
// a versus match, is ever shown, so only that region has pixels: the canvas keeps its full size, and whatever is drawn
// beyond the region is clipped away, as at the canvas's own edge. clear()
// whitens only what was painted. Texts are laid out once for each font, size,
// colour and string (within a bound in bytes, see QtTextCache) and drawn from
// that layout ever after, by one painter that stays open on the surface; a
// print the same as the one at its place in the frame before is found
// without building its key. Each text also keeps the pixels of its last
// drawing, the ground under it before and the result after: drawn again on the same
// ground, the result is copied in, pixel for pixel what drawing gives.
//
// The drawing calls are recorded and carried out when the frame is read
// (takeChanged, surface, frame, pixel). A frame drawn from a clear with the
// same calls as the one on the surface is not drawn again: no pixel is
// touched and nothing is reported changed. The lists are compared call by
// call, which costs less than keeping a digest of every call.
//
// A frame that differs from the one before only in part is drawn again only
// where it may differ. A frame is the calls from a clear, or the calls drawn
// on top of the frame before. Between two frames, the calls that are the
// same at the same place from the start and from the end of both lists
// paint the same pixels; the boxes of the others, in either list, are where
// they may differ. A frame on top of another also differs wherever a copy
// that blends or a text lies on what its own calls did not paint with a
// fill or a plain copy before it, since such a pixel depends on what was
// there, unless that is a text whose drawing leaves those pixels as they
// are: its last drawing there left what it found, and that is still there
// (an antialiased edge drawn again on itself darkens a step a frame and
// comes to rest within a few hundred frames). Only there is a frame from a
// clear whitened and every call carried out clipped to those boxes. Each
// call sets a pixel from that pixel alone, so the result is that of drawing
// the frame whole.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/canvas.h"
#include "platform/qt_canvas_calls.h"
#include "platform/qt_disjoint_boxes.h"
#include "platform/frame_fit.h"
#include "platform/qt_picture_files.h"
#include "platform/qt_text_cache.h"

class QtCanvas : public Canvas {
 public:
  // A white canvas of the given size in pixels, whose frame region is `frame`.
  QtCanvas(int width, int height, FrameSize frame = kGameFrame);
  ~QtCanvas() override;

  // Gives the canvas a new size; the contents become white.
  void resize(int width, int height);
  // Gives the frame region a new size (a match's is wider than the game
  // alone's); the contents become white.
  void setFrameSize(FrameSize frame) {
    frame_ = frame;
    resize(width_, height_);
  }

  // Loads the piece sheets, the faces and the title picture from
  // <gameDir>/assets/. Returns an empty text when all of them loaded, else a
  // message that names the first file that is missing, unreadable or of the
  // wrong size.
  [[nodiscard]] QString loadPictures(const QString& gameDir);
  // Takes the pictures read, or returns the reading's error.
  [[nodiscard]] QString usePictures(const PictureFiles& files);
  // Replaces one picture source (converted to RGB32).
  void setPicture(PictureId id, const QImage& picture);

  // A copy of the frame region: what a frame shows.
  QImage frame() const;
  // The surface itself, whose frame region a view may read without a copy.
  const QImage& surface() const {
    flush();
    return surface_;
  }
  // The parts of the frame region that may have changed since the last call
  // (all of it after a resize), for the one view that shows this canvas;
  // they may overlap. Good until the next call.
  const std::vector<QRect>& takeChanged() const;
  // The colour of one canvas pixel as &HBBGGRR; white beyond the frame
  // region, where nothing is kept.
  Colour pixel(int x, int y) const;
  FrameSize frameSize() const { return frame_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Whitens the frame region. Only the part painted since the last clear
  // needs it, the rest being white.
  void clear() override;
  // Paints exactly w x h pixels: x .. x + w - 1 and y .. y + h - 1. The far
  // column x + w and the far row y + h are left alone.
  void fillBox(int x, int y, int w, int h, Colour colour) override;

  void setFontName(std::string_view name) override;
  void setFontSize(double points) override;
  void setTextColour(Colour colour) override;
  void setPrintPosition(int x, int y) override;
  void print(std::string_view text, bool endLine) override;
  // In the program's language (qt_language).
  std::string_view text(GameText t) override;

  void blit(int x, int y, int w, int h, PictureId source, int srcX, int srcY, RasterOp op) override;

 private:
  // One drawing call, with its arguments; a font name by its number in
  // fontNames_.
  using Call = CanvasCall;
  // A call that paints, as the list it is in carries it out: the box it may
  // paint and, for a text, where and in which font, size and colour.
  struct Op {
    QRect box;
    size_t call = 0;
    QPoint at;
    uint64_t text = 0;  // the laid text's serial
    // The laid text itself, while no other text has been laid out since.
    LaidText* laid = nullptr;
    // A text beside what the list paints, found leaving its pixels as they are.
    bool rested = false;
  };
  // The state the calls of a list leave.
  struct PrintState {
    int font = 0;
    double fontPoints = 12;
    Colour textColour = 0;
    QPoint at;
  };
  void record(const Call& call) { pending_.add(call); }
  // The number of a font name, the same for the same name.
  int fontNumber(std::string_view name);
  QRect frameRect() const { return {0, 0, frame_.w, frame_.h}; }
  // Carries out the calls recorded, unless they draw what is drawn already.
  void flush() const;
  void perform();
  enum class FrameKind : uint8_t { None, FromClear, OnTop };
  // The painting calls of a list, as carried out from the current font,
  // size, colour and print position, and the kind of frame the list is.
  FrameKind listOps(const CanvasCalls& calls, std::vector<Op>& ops, PrintState& end);
  void keepDrawn(bool fromClear, FrameKind kind);
  void forgetDrawn();
  // Of the frame region, where the list `ops_` draws otherwise than `drawnOps_`.
  const DisjointBoxes& damage();
  // Whether drawing the text of `op` again leaves the pixels of its box that
  // none of the first `grounds` of grounds_ paints as they are.
  bool leavesAsItIs(const Op& op, size_t grounds);
  // Whether in `part` of the text's box `box`, its last drawing left what it
  // found there, and that is what is there now.
  bool settled(const LaidText& laid, QRect box, QRect part) const;
  void performWithin(const DisjointBoxes& damage, const PrintState& end, FrameKind kind);
  void carryOutWithin(const Call& call, const Op& op, const DisjointBoxes& damage);
  void printWithin(std::string_view text, const Op& op, const DisjointBoxes& damage);
  void carryOut(const Call& call, std::string_view text);
  void clearNow();
  void fillNow(int x, int y, int w, int h, Colour colour);
  void printNow(std::string_view text, bool endLine);
  void blitNow(int x, int y, int w, int h, PictureId source, int srcX, int srcY, RasterOp op);
  // The pixels a copy writes: inside the surface and the source picture.
  QRect blitBox(int x, int y, int w, int h, PictureId source, int srcX, int srcY) const;

  LaidText& laidOut(std::string_view text) { return laidOut(fontNames_[font_], fontPoints_, textColour_, text); }
  LaidText& laidOut(std::string_view font, double points, Colour colour, std::string_view text,
                    QtTextCache::Place* place = nullptr);
  // The laid text of the nth print of a list, found without its key when
  // the nth print of the list before was the same text.
  LaidText& recall(size_t nth, int font, double points, Colour colour, std::string_view text);
  // Notes that pixels in `box` may have changed.
  void mark(QRect box);
  void draw(LaidText& laid);
  // Whether the pixels of `part`, inside the text's box `box`, are those its
  // last drawing found there.
  bool sameGround(const LaidText& laid, QRect box, QRect part) const;
  void pasteDrawn(const LaidText& laid, QRect box, QRect part);
  void copyBox(QRect box, std::vector<QRgb>& out) const;
  QPainter& painter();
  QRgb* rowAt(int y) { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }
  const QRgb* rowAt(int y) const { return reinterpret_cast<const QRgb*>(bits_ + y * stride_); }

  QImage surface_;  // the part of the canvas inside the frame region
  // The surface's pixels, found once: QImage::scanLine checks for sharing
  // on every call. The surface is never shared, since surface() hands out
  // only a reference and frame() a deep copy.
  uchar* bits_ = nullptr;
  qsizetype stride_ = 0;
  QSize surfaceSize_;
  int width_ = 0;
  int height_ = 0;
  FrameSize frame_;
  QRect painted_;          // of the frame region, what may not be white
  mutable QRect changed_;         // of the frame region, what may have changed
  mutable std::vector<QRect> changedParts_;  // and these parts of it
  mutable std::vector<QRect> taken_;  // takeChanged's, kept to reuse its memory
  std::unique_ptr<QPainter> painter_;
  QtTextCache laid_;
  std::string key_;  // reused for every look-up
  // What the prints of the list listed last were found to be, in order.
  struct Recalled {
    int font = 0;
    int pixels = 0;
    Colour colour = 0;
    std::string text;
    LaidText* laid = nullptr;  // good while the cache's last serial is `serial`
    QtTextCache::Place place;
    uint64_t serial = 0;
  };
  std::vector<Recalled> recalled_;
  std::array<QImage, kPictureCount> pictures_;
  std::array<QSize, kPictureCount> pictureSizes_{};  // found once: QImage's are calls into Qt
  CanvasCalls pending_;  // recorded, not yet carried out
  CanvasCalls drawn_;    // carried out since the last clear, which they start with; empty when unknown
  std::vector<Op> drawnOps_;   // drawn_'s painting calls, when it is a frame
  FrameKind drawnKind_ = FrameKind::None;
  std::vector<Op> ops_;        // pending_'s, once listed
  std::vector<QRect> unground_;  // where pending_ blends copies on what it did not paint itself
  std::vector<QRect> grounds_;  // what it did paint itself, call by call
  // Its texts not wholly on one of those: the op, and how many grounds come before it.
  struct Loose {
    size_t op = 0;
    size_t grounds = 0;
  };
  std::vector<Loose> loose_;
  DisjointBoxes bare_;  // of a loose text's box, what no ground before it paints
  std::vector<QRect> differing_;  // the boxes of the calls that differ from the list drawn
  DisjointBoxes damage_;
  DisjointBoxes lastDamage_;  // the frame before's, the only pixels it wrote
  // The font names set, each once: the game has a few.
  std::vector<std::string> fontNames_;
  int font_ = 0;
  double fontPoints_ = 12;
  Colour textColour_ = 0;
  int printX_ = 0;
  int printY_ = 0;
};
