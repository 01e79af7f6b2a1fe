#include "core/canvas.h"
#include "core/game.h"
#include "draw/screens.h"
#include "draw/shadowed_text.h"

// One more strip of the rising curtain over the last play frame, and the
// words on top. The canvas is not cleared: earlier strips stay.
void drawGameOverScreen(Game& g) {
  g.canvas.fillBox(24, g.s.curtainY, 120, 240, 0xFFFFE0);
  g.canvas.setFontSize(16);
  printShadowed(g.canvas, 24, 108, "GAME OVER", 0xFF0000, 0xFF8080);
}
