/*
 * Prints the same text twice, the shadow first, so that the text's own colour covers it where the
 * two overlap.
 */
#include "draw/shadowed_text.h"

void printShadowed(Canvas& canvas, int x, int y, std::string_view text, Colour shadow, Colour colour) {
  canvas.setTextColour(shadow);
  canvas.setPrintPosition(x + 2, y + 2);
  canvas.print(text, true);
  canvas.setTextColour(colour);
  canvas.setPrintPosition(x, y);
  canvas.print(text, true);
}
