/*
 * Looks up the source rectangle for a piece's shape and turn and stamps it on the canvas in two
 * blits. Both blits read the same rectangle, so the mask sheet and the colour sheets must share
 * one layout.
 */
#include "draw/sprites.h"

#include "core/canvas.h"
#include "core/field.h"
#include "core/game.h"
#include "draw/sprite_layout.h"

namespace {

SpriteRect rectOf(SpritePlacement p) {
  const SpriteImage& image = kSpriteImages[p.image];
  return {image.left, image.top, static_cast<int16_t>(image.width()), static_cast<int16_t>(image.height()),
          p.offsetX, p.offsetY};
}

// Colours 0..8 are the sheets 1..9; the nuisance piece has a sheet of its own.
PictureId colourSheet(int16_t colour) {
  return colour == kNuisanceColour ? PictureId::NuisanceSheet : sheetPicture(colour + 1);
}

}  // namespace

SpriteRect spriteFor(int16_t shape, int16_t turn) {
  // Tested before the range check, so this shape is drawn the same whatever its turn holds.
  if (shape == 4) return rectOf(kSquarePlacement);
  if (shape < 0 || shape > 3 || turn < 0 || turn > 3) return {};
  return rectOf(kSpritePlacements[shape][turn]);
}

void drawPiece(Game& g, int16_t id) {
  const Piece& p = g.s.field.pieces[id];
  SpriteRect r = spriteFor(p.shape, p.turn);
  // An unknown shape or turn gives an empty rectangle and draws nothing.
  if (r.width == 0) return;
  int x = cellLeft(p.x) + r.offsetX;
  int y = cellTop(p.y) + r.offsetY;
  g.canvas.blit(x, y, r.width, r.height, sheetPicture(0), r.left, r.top, RasterOp::SrcAnd);
  g.canvas.blit(x, y, r.width, r.height, colourSheet(p.color), r.left, r.top, RasterOp::SrcPaint);
}
