#include "core/canvas.h"
#include "core/game.h"
#include "draw/screens.h"

namespace {

constexpr Colour kLightPink = 0xC0C0FF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kLightBlue = 0xFF8080;
constexpr Colour kGreen = 0x10FF00;
constexpr Colour kYellow = 0x40FFFF;

constexpr GameText kLove = GameText::tr("愛情");
constexpr GameText kLevel = GameText::tr("レベル");
constexpr GameText kNext = GameText::tr("次の");

void printAt(Canvas& c, int x, int y, double size, Colour colour, std::string_view text) {
  c.setPrintPosition(x, y);
  c.setFontSize(size);
  c.setTextColour(colour);
  c.print(text, true);
}

}  // namespace

// The well, the score panel and the next box are filled afresh, which erases
// last tick's sprites; then the labels and numbers are printed over them.
void drawHud(Game& g) {
  Canvas& c = g.canvas;
  c.fillBox(24, 0, 120, 240, kLightPink);
  c.fillBox(168, 144, 100, 36, kLightPink);
  c.fillBox(192, 192, 48, 48, kLightPink);

  c.setFontName(kFontMaru);
  printAt(c, 168, 144, 14, kRed, c.text(kLove));
  c.setFontName(kFontPop);
  printAt(c, 204, 147, 12, kLightBlue, numberText(g.s.score));

  c.setPrintPosition(168, 167);
  c.setFontSize(11);
  c.setTextColour(kGreen);
  c.print(c.text(kLevel), false);
  c.print(numberText(g.s.cleared / 10 + 1), true);

  printAt(c, 157, 192, 13, kYellow, c.text(kNext));
}
