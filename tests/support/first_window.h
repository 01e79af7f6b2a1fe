#pragma once
// A window that stays at the size and state a first start gives it, for
// saving a data file without a real window.

#include "records/data_file.h"

struct FirstWindow : WindowGeometry {
  float width() const override { return 5145; }
  void setWidth(float) override {}
  float height() const override { return 5070; }
  void setHeight(float) override {}
  int16_t state() const override { return kWindowNormal; }
  void setState(int16_t) override {}
};
