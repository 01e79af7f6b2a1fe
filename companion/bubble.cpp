/*
 * Paints the companion's face and speech bubble on the canvas and keeps the bubble's text in the
 * game state. drawBubble wipes both the box and the recorded text, so it has to run before
 * printMessage, which only appends.
 */
#include <string>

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

}  // namespace

void drawBubble(Game& g) {
  g.canvas.fillBox(kBubbleX, kBubbleY, 100, 36, kBubblePink);
  g.s.bubble.clear();
}

// Each line is placed on its own, so it never depends on the one before.
void printMessage(Game& g, std::span<const std::string_view> lines) {
  int y = kBubbleY;
  for (std::string_view line : lines) {
    g.canvas.setPrintPosition(kBubbleX, y);
    g.canvas.print(line, true);
    g.s.bubble.emplace_back(line);
    // Lines land at y 96, 108 and 120; three steps of 12 use up the 36-pixel box, so a fourth
    // would print below it.
    y += kLineHeight;
  }
}

void printMessage(Game& g, std::initializer_list<std::string_view> lines) {
  printMessage(g, std::span<const std::string_view>(lines.begin(), lines.size()));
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
  // Back at stage 0, the level and score milestones can fire again in the new game.
  g.s.levelTalk = 0;
  g.s.loveTalk = 0;
  setMessageStyle(g);
  drawBubble(g);
  printMessage(g, {"ポルタン", "がんばって～！"});
}
