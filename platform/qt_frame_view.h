#pragma once
// The widget that shows the game: the canvas's 300 x 240 frame stretched over
// the whole widget, independently in x and y, with crisp square pixels.

#include <QImage>
#include <QSize>
#include <QWidget>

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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize devicePixelSize() const;

  const QtCanvas& canvas_;
  QImage frame_;
  QImage scaled_;
};
