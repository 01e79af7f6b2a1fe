#include <string>
#include <string_view>

#include "companion/companion.h"
#include "core/canvas.h"
#include "core/game.h"

namespace {

constexpr int kFaceX = 168;
constexpr int kFaceY = 12;
constexpr int kBubbleX = 168;
constexpr int kBubbleY = 96;
constexpr int kLineHeight = 12;
constexpr Colour kBubblePink = 0xC0C0FF;
constexpr double kMessageSize = 8;
constexpr Colour kMessageGrey = 0x808080;

// Calls `each` with every line of a text, the lines ended by newlines.
template <class Each>
void forEachLine(std::string_view text, Each each) {
  for (;;) {
    const size_t end = text.find('\n');
    each(text.substr(0, end));
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

void drawBubble(Game& g) {
  g.canvas.fillBox(kBubbleX, kBubbleY, 100, 36, kBubblePink);
  g.s.bubble.clear();
}

// Each line is placed on its own, so it never depends on the one before. The
// translation may have other lines than the Japanese that the state keeps.
void printMessage(Game& g, GameText message) {
  int y = kBubbleY;
  forEachLine(g.canvas.text(message), [&](std::string_view line) {
    g.canvas.setPrintPosition(kBubbleX, y);
    g.canvas.print(line, true);
    y += kLineHeight;
  });
  forEachLine(message.japanese, [&](std::string_view line) { g.s.bubble.emplace_back(line); });
}

void drawFace(Game& g) {
  g.canvas.blit(kFaceX, kFaceY, 100, 73, facePicture(g.s.face), 0, 0, RasterOp::SrcCopy);
}

void setMessageStyle(Game& g) {
  g.canvas.setFontSize(kMessageSize);
  g.canvas.setTextColour(kMessageGrey);
}

void startTalk(Game& g) {
  g.s.face = 0;
  g.s.faceTimer = 0;
  g.s.levelTalk = 0;
  g.s.loveTalk = 0;
  setMessageStyle(g);
  drawBubble(g);
  printMessage(g, GameText::tr("ポルタン\n" "がんばって～！"));
}
