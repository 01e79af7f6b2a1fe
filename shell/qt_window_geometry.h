#pragma once
// The main window's outer size and state in the data file's terms: twips (15
// to a pixel) and 0 normal, 1 minimised, 2 maximised. A restored size is kept
// within the screen's available area, and the window is moved up and left
// from its first place as far as it needs to stay whole on the screen.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

#include "records/data_file.h"

class QWidget;

class QtWindowGeometry : public QObject, public WindowGeometry {
 public:
  explicit QtWindowGeometry(QWidget& window);

  float width() const override;
  void setWidth(float twips) override;
  float height() const override;
  void setHeight(float twips) override;
  int16_t state() const override;
  void setState(int16_t state) override;

  // The first place of the window's top-left corner and its first outer
  // size in pixels, frame, caption and menu bar included.
  void place(QPoint topLeft, QSize outer);

 protected:
  // Watches the window for the moment the window manager has framed it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setOuterSize(QSize pixels);
  void adoptFrame();
  void checkFrame();
  QSize realFrame() const;
  QSize outerSize() const;

  QWidget& window_;
  QPoint home_;
  // The outer size last set and the client size given for it. Until the
  // window manager has framed the window the frame is a guess; once it has,
  // the client is sized again so that the outer size shown is this one.
  QSize wanted_;
  QSize wantedClient_;
  bool frameAdopted_ = false;
  // Looked for every 20 ms for up to 5 s after the window is shown; a window
  // that nothing frames keeps the guess.
  static constexpr int kFrameCheckMs = 20;
  static constexpr int kFrameChecks = 250;
  QTimer frameTimer_;
  int frameChecks_ = 0;
  // The twips last read, saved unchanged as long as the outer size is still
  // the one they gave: a run that changes nothing saves what it read.
  float readWidth_ = -1;
  float readHeight_ = -1;
};
