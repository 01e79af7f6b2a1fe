#pragma once
// A canvas that draws nothing, for running games where no one looks: the
// rules never read pixels back.

#include "core/canvas.h"

class BlankCanvas : public Canvas {
 public:
  void clear() override {}
  void fillBox(int, int, int, int, Colour) override {}
  void setFontName(std::string_view) override {}
  void setFontSize(double) override {}
  void setTextColour(Colour) override {}
  void setPrintPosition(int, int) override {}
  void print(std::string_view, bool) override {}
  void blit(int, int, int, int, PictureId, int, int, RasterOp) override {}
};
