#pragma once
// One well's game on a versus frame: a canvas that passes the game's drawing
// to the shared frame at an offset, so that each game draws its own 300 x 240
// frame as it always does, side by side with the other. Where the companion's
// face and bubble would be, a well that is not hers leaves out what its game
// draws there.

#include <cstdint>

#include "core/canvas.h"

enum class CompanionShown : bool { No, Yes };

class WellCanvas : public Canvas {
 public:
  WellCanvas(Canvas& frame, int left, int top, CompanionShown companion);

  // Whitens this well's 300 x 240 part of the frame only.
  void clear() override;
  void fillBox(int x, int y, int w, int h, Colour colour) override;
  void setFontName(std::string_view name) override;
  void setFontSize(double points) override;
  void setTextColour(Colour colour) override;
  void setPrintPosition(int x, int y) override;
  void print(std::string_view text, bool endLine) override;
  std::string_view text(GameText t) override { return frame_.text(t); }
  void blit(int x, int y, int w, int h, PictureId source, int srcX, int srcY, RasterOp op) override;

 private:
  // Whether a drawing that starts at (x, y) of the game's frame is left out.
  bool hidden(int x, int y) const;

  Canvas& frame_;
  int left_;
  int top_;
  CompanionShown companion_;
  int printX_ = 0;
  int printY_ = 0;
};
