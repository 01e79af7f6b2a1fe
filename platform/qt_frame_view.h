#pragma once
// The widget that shows the game: the canvas's frame scaled over
// the widget with crisp pixels, by default stretched over all of it
// independently in x and y; the other fits keep its shape on black.

#include <QImage>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <vector>

#include "platform/frame_fit.h"

class QtCanvas;

// Nearest-neighbour scaling of a frame (300 x 240 unless told) into a buffer
// that lasts from frame to frame. Each pixel of the result shows the frame
// pixel under its centre: of n destination pixels across a source of s,
// pixel d shows source pixel floor((2d + 1) * s / 2n), in x and in y alike. The choice of
// column for each destination column is worked out once per size; each
// source row that appears is scaled once, and the rows that repeat it are
// copies of the row above.
class FrameScaler {
 public:
  explicit FrameScaler(FrameSize source = kGameFrame) : source_(source) {}

  // Scales the top-left region of `frame` (RGB32), of the source's size, to
  // `size` device pixels into the scaler's own buffer, for a screen of the given
  // device pixel ratio.
  const QImage& scale(const QImage& frame, QSize size, qreal ratio = 1);
  const QImage& image() const { return out_; }

  // Scales the frame to the size of `place` straight into `target`, an
  // image of 32 bits a pixel, at `place`; only the part inside `clip` is
  // written.
  void scaleInto(const QImage& frame, QImage& target, QRect place, QRect clip);

 private:
  void mapFor(QSize size);

  FrameSize source_;
  QImage out_;
  QSize mapped_;
  std::vector<int> columns_;
  std::vector<int> rows_;
};

// The frame scaled to exactly `size` pixels by FrameScaler's rule.
QImage stretchFrame(const QImage& frame, QSize size, FrameSize source = kGameFrame);

class QtFrameView : public QWidget {
  Q_OBJECT

 public:
  explicit QtFrameView(const QtCanvas& canvas, QWidget* parent = nullptr);

  // Takes the canvas's finished frame and shows it. Until the next call the
  // widget keeps showing this frame, whatever the canvas holds in between.
  // Only the parts of the widget whose frame pixels changed are redrawn, on
  // a plain raster window straight into its backing store and sent to the
  // screen before the call returns; a frame equal to the one shown sends
  // nothing.
  void present();

  QSize sizeHint() const override;

  void setFit(FrameFit fit);
  FrameFit fit() const { return fit_; }
  FrameSize frameSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool presentInStore(const QRegion& area);
  bool coveredByChild() const;
  QSize devicePixelSize() const;
  void paintMargins(QPainter& painter, QRect placed);
  // Copies the canvas's changed parts into frame_; the boxes that differed.
  const std::vector<QRect>& takeFrame();
  void takePart(const QImage& surface, QRect part);
  void followFrameSize();
  // The widget's area that shows the given frame pixels, for a frame shown
  // at `placed` in device pixels.
  QRect shownArea(QRect source, const FrameRect& placed, qreal ratio) const;

  const QtCanvas& canvas_;
  QImage frame_;  // the frame on the screen, of the canvas's frame size
  std::vector<QRect> differed_;  // takeFrame's, kept to reuse its memory
  FrameScaler scaler_;
  bool scaled_ = false;  // the scaler's buffer holds frame_ at the current fit and size
  FrameFit fit_ = FrameFit::Stretch;
};
