#pragma once
// The widget that shows the game: the canvas's 300 x 240 frame scaled over
// the widget with crisp pixels, by default stretched over all of it
// independently in x and y; the other fits keep its shape on black.

#include <QImage>
#include <QSize>
#include <QWidget>

#include "platform/frame_fit.h"

class QtCanvas;

// The frame scaled to exactly `size` pixels by nearest-neighbour sampling.
QImage stretchFrame(const QImage& frame, QSize size);

class QtFrameView : public QWidget {
  Q_OBJECT

 public:
  explicit QtFrameView(const QtCanvas& canvas, QWidget* parent = nullptr);

  // Takes the canvas's finished frame and has the widget repainted with it.
  // Until the next call the widget keeps showing this frame, whatever the
  // canvas holds in between.
  void present();

  QSize sizeHint() const override;

  void setFit(FrameFit fit);
  FrameFit fit() const { return fit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize devicePixelSize() const;

  const QtCanvas& canvas_;
  QImage frame_;
  QImage scaled_;
  FrameFit fit_ = FrameFit::Stretch;
};
