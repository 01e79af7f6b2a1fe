#pragma once
// The hidden drawing surfaces: the canvas `Picture2` that every frame is
// composed on, and the picture sources it copies from. Coordinates are canvas
// pixels, colours are written &HBBGGRR (blue in the high byte) as everywhere
// in the game; the implementation converts them.

#include <cstdint>
#include <string_view>

#include "core/game_text.h"

using Colour = uint32_t;  // &HBBGGRR

// The picture sources: the piece sheets Picture1(0..9) (0 is the mask), the
// faces Picture3(0..7), the title picture Picture4, and the sheet of the
// nuisance piece a versus match sends.
enum class PictureId : int16_t {
  Sheet0 = 0,  // Sheet0 + n is Picture1(n)
  Face0 = 10,  // Face0 + n is Picture3(n)
  Title = 18,
  NuisanceSheet = 19,
};
constexpr PictureId sheetPicture(int n) { return static_cast<PictureId>(n); }
constexpr PictureId facePicture(int n) { return static_cast<PictureId>(10 + n); }
constexpr int kPictureCount = 20;

enum class RasterOp { SrcCopy, SrcAnd, SrcPaint };

// The three font names the game asks for; the platform substitutes installed
// Japanese fonts for them.
inline constexpr std::string_view kFontPop = "ＤＦＰPOP1体";
inline constexpr std::string_view kFontMaru = "ＤＦＰまるもじ体";
inline constexpr std::string_view kFontMaruFixed = "ＤＦまるもじ体";

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Fills the canvas with the window background colour (white) and sets the
  // print position to (0, 0).
  virtual void clear() = 0;
  // Filled rectangle with corners (x, y) and (x + w, y + h).
  virtual void fillBox(int x, int y, int w, int h, Colour colour) = 0;

  virtual void setFontName(std::string_view name) = 0;
  virtual void setFontSize(double points) = 0;
  virtual void setTextColour(Colour colour) = 0;
  virtual void setPrintPosition(int x, int y) = 0;
  // Prints UTF-8 text transparently with its top-left corner at the print
  // position. With endLine the position moves to the start of the next line
  // (x 0, one line lower); without it, it stays on the same line just behind
  // the text.
  virtual void print(std::string_view text, bool endLine) = 0;
  // A game text as this canvas shows it: the Japanese itself, or its
  // translation into the player's language. The view stays valid until the
  // language changes.
  virtual std::string_view text(GameText t) { return t.japanese; }

  // BitBlt of a w x h rectangle of a picture to (x, y) with a raster op.
  virtual void blit(int x, int y, int w, int h, PictureId source, int srcX, int srcY, RasterOp op) = 0;
};
