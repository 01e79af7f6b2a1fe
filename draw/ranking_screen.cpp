#include <string>
#include <string_view>

#include "core/canvas.h"
#include "core/game.h"
#include "draw/screens.h"
#include "draw/shadowed_text.h"
#include "records/top_ten.h"

namespace {

constexpr Colour kShadow = 0x404080;
constexpr Colour kSalmon = 0x8080F0;

// " 1 " .. " 9 ", then "10 ".
std::string rankText(int rank) {
  std::string text = " " + std::to_string(rank) + " ";
  return text.substr(text.size() - 3);
}

// One pass of a row: the rank text at (x, y), then on the same line at
// nameX the name followed directly by the score as number text.
void printRow(Canvas& c, int rank, int x, int nameX, int y, const std::string& name, int16_t score) {
  c.setPrintPosition(x, y);
  c.print(rankText(rank), false);
  c.setPrintPosition(nameX, y);
  c.print(firstCharacters(name, 10) + numberText(score), true);
}

}  // namespace

// The four faces overlapping down the screen, the heading, and the top ten,
// each row with its shadow.
void drawRankingScreen(Game& g) {
  Canvas& c = g.canvas;
  c.blit(36, 32, 100, 73, facePicture(0), 0, 0, RasterOp::SrcCopy);
  c.blit(72, 64, 100, 73, facePicture(1), 0, 0, RasterOp::SrcCopy);
  c.blit(108, 96, 100, 73, facePicture(4), 0, 0, RasterOp::SrcCopy);
  c.blit(144, 128, 100, 73, facePicture(3), 0, 0, RasterOp::SrcCopy);

  c.setFontSize(14);
  printShadowed(c, 60, 12, c.text(GameText::tr("ポルタンとの思い出")), kShadow, kSalmon);

  for (int i = 0; i < kRanks; ++i) {
    int y = 36 + 18 * i;
    c.setTextColour(kShadow);
    printRow(c, i + 1, 14, 50, y + 2, g.s.hiName[i], g.s.hiScore[i]);
    c.setTextColour(kSalmon);
    printRow(c, i + 1, 12, 48, y, g.s.hiName[i], g.s.hiScore[i]);
  }
}
