#include "draw/sprites.h"

#include "core/canvas.h"
#include "core/field.h"
#include "core/game.h"

namespace {

constexpr SpriteRect kSprites[4][4] = {
    {{0, 0, 12, 48, 0, -12}, {12, 0, 48, 12, -12, 0}, {0, 0, 12, 48, 12, -12}, {12, 0, 48, 12, -12, 12}},
    {{12, 12, 24, 36, 0, -12}, {0, 48, 36, 24, 0, 0}, {12, 12, 24, 36, 0, 0}, {0, 48, 36, 24, -12, 0}},
    {{36, 12, 24, 36, 0, -12}, {60, 0, 36, 24, 0, 0}, {96, 0, 24, 36, 0, 0}, {60, 24, 36, 24, -12, 0}},
    {{36, 48, 24, 36, 0, 0}, {60, 72, 36, 24, -12, 0}, {96, 36, 24, 36, 0, -12}, {60, 48, 36, 24, 0, 0}},
};
constexpr SpriteRect kSquare = {96, 72, 24, 24, 0, 0};

// Colours 0..8 are the sheets 1..9; the nuisance piece has a sheet of its own.
PictureId colourSheet(int16_t colour) {
  return colour == kNuisanceColour ? PictureId::NuisanceSheet : sheetPicture(colour + 1);
}

}  // namespace

SpriteRect spriteFor(int16_t shape, int16_t turn) {
  if (shape == 4) return kSquare;
  if (shape < 0 || shape > 3 || turn < 0 || turn > 3) return {};
  return kSprites[shape][turn];
}

void drawPiece(Game& g, int16_t id) {
  const Piece& p = g.s.field.pieces[id];
  SpriteRect r = spriteFor(p.shape, p.turn);
  if (r.width == 0) return;
  int x = cellLeft(p.x) + r.offsetX;
  int y = cellTop(p.y) + r.offsetY;
  g.canvas.blit(x, y, r.width, r.height, sheetPicture(0), r.left, r.top, RasterOp::SrcAnd);
  g.canvas.blit(x, y, r.width, r.height, colourSheet(p.color), r.left, r.top, RasterOp::SrcPaint);
}
