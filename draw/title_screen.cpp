#include "core/canvas.h"
#include "core/game.h"
#include "draw/screens.h"
#include "draw/shadowed_text.h"

// The title picture, and below it the prompt, shown for ten ticks and hidden
// for the next ten.
void drawTitleScreen(Game& g) {
  g.canvas.blit(50, 20, 200, 145, PictureId::Title, 0, 0, RasterOp::SrcCopy);
  if ((g.s.frameCount / kTitleBlinkTicks) % 2 != 0) return;
  g.canvas.setFontSize(16);
  printShadowed(g.canvas, 24, 180, g.canvas.text(GameText::tr("スペースキーを押してね")), 0x404080, 0x8080F0);
}
