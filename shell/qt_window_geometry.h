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
};
