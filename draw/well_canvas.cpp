#include "draw/well_canvas.h"

namespace {

constexpr int kGameWidth = 300;
constexpr int kGameHeight = 240;
constexpr Colour kWhite = 0xFFFFFF;

// Where the companion draws her face (168, 12, 100 x 73) and her bubble
// (168, 96, 100 x 36) on the game's frame.
constexpr int kCompanionLeft = 168;
constexpr int kCompanionTop = 12;
constexpr int kCompanionRight = 268;
constexpr int kCompanionBottom = 132;

}  // namespace

WellCanvas::WellCanvas(Canvas& frame, int left, int top, CompanionShown companion)
    : frame_(frame), left_(left), top_(top), companion_(companion) {}

bool WellCanvas::hidden(int x, int y) const {
  if (companion_ == CompanionShown::Yes) return false;
  return x >= kCompanionLeft && x < kCompanionRight && y >= kCompanionTop && y < kCompanionBottom;
}

void WellCanvas::clear() {
  frame_.fillBox(left_, top_, kGameWidth, kGameHeight, kWhite);
  setPrintPosition(0, 0);
}

void WellCanvas::fillBox(int x, int y, int w, int h, Colour colour) {
  if (hidden(x, y)) return;
  frame_.fillBox(left_ + x, top_ + y, w, h, colour);
}

void WellCanvas::setFontName(std::string_view name) { frame_.setFontName(name); }
void WellCanvas::setFontSize(double points) { frame_.setFontSize(points); }
void WellCanvas::setTextColour(Colour colour) { frame_.setTextColour(colour); }

void WellCanvas::setPrintPosition(int x, int y) {
  printX_ = x;
  printY_ = y;
  frame_.setPrintPosition(left_ + x, top_ + y);
}

// A text that goes on from the last one is judged by where its line was
// placed. A line ended goes back to the frame's left edge rather than the
// well's: the play screen places every line it prints.
void WellCanvas::print(std::string_view text, bool endLine) {
  if (hidden(printX_, printY_)) return;
  frame_.print(text, endLine);
}

void WellCanvas::blit(int x, int y, int w, int h, PictureId source, int srcX, int srcY, RasterOp op) {
  if (hidden(x, y)) return;
  frame_.blit(left_ + x, top_ + y, w, h, source, srcX, srcY, op);
}
