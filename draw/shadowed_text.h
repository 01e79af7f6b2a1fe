#pragma once
// Text with a drop shadow, as every text of the title, game-over and ranking
// screens is drawn.

#include <string_view>

#include "core/canvas.h"

// Prints the text in the shadow colour 2 pixels right of and below (x, y),
// then in its own colour at (x, y), ending the line each time.
void printShadowed(Canvas& canvas, int x, int y, std::string_view text, Colour shadow, Colour colour);
