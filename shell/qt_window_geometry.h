#pragma once
// The main window's outer size and state in the data file's terms: twips (15
// to a pixel) and 0 normal, 1 minimised, 2 maximised.

#include <QSize>

#include "records/data_file.h"

class QWidget;

class QtWindowGeometry : public WindowGeometry {
 public:
  explicit QtWindowGeometry(QWidget& window) : window_(window) {}

  float width() const override;
  void setWidth(float twips) override;
  float height() const override;
  void setHeight(float twips) override;
  int16_t state() const override;
  void setState(int16_t state) override;

  // Sets the outer size in pixels, frame, caption and menu bar included.
  void setOuterSize(QSize pixels);

 private:
  QSize frameMargins() const;
  QSize outerSize() const;

  QWidget& window_;
  // The frame is only a guess until the window manager has framed the
  // window, so the outer size last set is reported for as long as the
  // window keeps the client size it was given for it: the size read at
  // shutdown is then the one read at start-up, wherever the guess was off.
  QSize setOuter_;
  QSize setClient_;
};
