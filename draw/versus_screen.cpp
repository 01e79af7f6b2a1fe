#include "draw/versus_screen.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/canvas.h"
#include "core/game.h"
#include "draw/screens.h"
#include "draw/shadowed_text.h"

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kLightPink = 0xC0C0FF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kLightBlue = 0xFF8080;
constexpr Colour kDeepBlue = 0x800000;
constexpr Colour kYellow = 0x40FFFF;
constexpr Colour kCream = 0xE0FFFF;
constexpr Colour kStoneGrey = 0x708696;  // the nuisance piece's body colour
constexpr Colour kStoneDark = 0x384350;

// The well on its game frame: x 24 to 144.
constexpr int kWellLeft = 24;
constexpr int kWellWidth = 120;
// The companion's corner of a game frame, which shows the name on a well
// that is not hers.
constexpr int kCornerLeft = 168;
constexpr int kCornerTop = 12;

constexpr int kPendingMarks = 8;  // marks shown before the number alone says it
constexpr int kMarkSize = 10;
constexpr int kMarkStep = 12;

constexpr GameText kWins = GameText::tr("かち");
constexpr GameText kDraws = GameText::tr("ひきわけ");
constexpr GameText kWon = GameText::tr("かち！");
constexpr GameText kLost = GameText::tr("まけ");
constexpr GameText kPaused = GameText::tr("おやすみ");
constexpr GameText kRematchKey = GameText::tr("まわす：もういっかい");
constexpr GameText kTitleKey = GameText::tr("おやすみ：タイトルへ");
constexpr GameText kSoFar = GameText::tr("これまで");
// %1 wins, %2 losses, %3 draws.
constexpr GameText kCounts = GameText::tr("%1かち %2まけ %3わけ");

int wellLeft(int side) { return wellFrameLeft(side) + kWellLeft; }

// The pattern with each %N replaced by the Nth of `args`.
std::string filledIn(std::string_view pattern, std::initializer_list<std::string> args) {
  std::string out(pattern);
  char mark[] = "%1";
  for (const std::string& arg : args) {
    if (const size_t at = out.find(mark); at != std::string::npos) out.replace(at, 2, arg);
    ++mark[1];
  }
  return out;
}

void printAt(Canvas& c, int x, int y, double size, Colour colour, std::string_view text) {
  c.setPrintPosition(x, y);
  c.setFontSize(size);
  c.setTextColour(colour);
  c.print(text, true);
}

// A small stone-grey square for each piece waiting, then the count.
void drawPending(Canvas& c, int side, int pending) {
  if (pending <= 0) return;
  const int marks = std::min(pending, kPendingMarks);
  for (int i = 0; i < marks; ++i) {
    const int x = wellLeft(side) + 2 + i * kMarkStep;
    c.fillBox(x, 5, kMarkSize, kMarkSize, kStoneDark);
    c.fillBox(x + 1, 6, kMarkSize - 2, kMarkSize - 2, kStoneGrey);
  }
  c.setFontName(kFontPop);
  printAt(c, wellLeft(side) + 2 + marks * kMarkStep, 3, 11, kRed, numberText(pending));
}

void drawBand(Canvas& c, const VersusView& v) {
  c.fillBox(0, 0, kVersusFrameWidth, kWellFrameTop, kWhite);
  c.fillBox(0, kWellFrameTop - 2, kVersusFrameWidth, 2, kLightPink);
  for (int side = 0; side < 2; ++side) {
    drawPending(c, side, v.sides[side].pending);
    c.setFontName(kFontMaru);
    const std::string wins = std::string(c.text(kWins)) + numberText(v.sides[side].wins);
    printAt(c, wellFrameLeft(side) + kCornerLeft, 3, 10, kLightBlue, wins);
  }
}

void drawCountdown(Canvas& c, int count) {
  c.setFontName(kFontPop);
  c.setFontSize(40);
  for (int side = 0; side < 2; ++side) {
    printShadowed(c, wellLeft(side) + kWellWidth / 2 - 14, kWellFrameTop + 90, std::to_string(count), kRed, kYellow);
  }
}

void drawWord(Canvas& c, int side, std::string_view word, Colour shadow, Colour colour, int nudge) {
  c.fillBox(wellLeft(side), kWellFrameTop + 84, kWellWidth, 56, kCream);
  c.setFontName(kFontPop);
  c.setFontSize(26);
  printShadowed(c, wellLeft(side) + nudge, kWellFrameTop + 94, word, shadow, colour);
}

// A longer word than the result's, in a smaller size, in the same box.
void drawPaused(Canvas& c, int side) {
  c.fillBox(wellLeft(side), kWellFrameTop + 84, kWellWidth, 56, kCream);
  c.setFontName(kFontPop);
  c.setFontSize(16);
  printShadowed(c, wellLeft(side) + 14, kWellFrameTop + 100, c.text(kPaused), kDeepBlue, kLightBlue);
}

// The rounds of the sitting, on the left game's corner under the name.
void drawTally(Canvas& c, const VersusView& v) {
  const int x = wellFrameLeft(0) + kCornerLeft;
  const int y = kWellFrameTop + kCornerTop + 44;
  c.fillBox(x, y, 100, 60, kCream);
  c.setFontName(kFontPop);
  c.setFontSize(20);
  printShadowed(c, x + 10, y + 8, numberText(v.sides[0].wins) + " -" + numberText(v.sides[1].wins), kDeepBlue, kYellow);
  if (v.draws == 0) return;
  c.setFontName(kFontMaru);
  printAt(c, x + 10, y + 40, 10, kLightBlue, std::string(c.text(kDraws)) + numberText(v.draws));
}

// Over the wells, under the result: what the keys do now; over the left
// player's well, every match so far.
void drawRecord(Canvas& c, const VersusCount& record) {
  c.setFontName(kFontMaru);
  for (int side = 0; side < 2; ++side) {
    c.fillBox(wellLeft(side), kWellFrameTop + 144, kWellWidth, 30, kCream);
    printAt(c, wellLeft(side) + 6, kWellFrameTop + 146, 9, kRed, c.text(kRematchKey));
    printAt(c, wellLeft(side) + 6, kWellFrameTop + 160, 9, kDeepBlue, c.text(kTitleKey));
  }
  const int y = kWellFrameTop + 178;
  c.fillBox(wellLeft(0), y, kWellWidth, 30, kCream);
  printAt(c, wellLeft(0) + 6, y + 2, 9, kLightBlue, c.text(kSoFar));
  const std::string counts = filledIn(
      c.text(kCounts), {std::to_string(record.wins), std::to_string(record.losses), std::to_string(record.draws)});
  printAt(c, wellLeft(0) + 6, y + 16, 9, kDeepBlue, counts);
}

void drawResult(Canvas& c, const VersusView& v) {
  drawTally(c, v);
  if (v.record) drawRecord(c, *v.record);
  if (v.outcome == VersusOutcome::Draw) {
    for (int side = 0; side < 2; ++side) drawWord(c, side, c.text(kDraws), kDeepBlue, kLightBlue, 6);
    return;
  }
  const int winner = v.outcome == VersusOutcome::LeftWins ? 0 : 1;
  drawWord(c, winner, c.text(kWon), kRed, kYellow, 20);
  drawWord(c, 1 - winner, c.text(kLost), kDeepBlue, kLightBlue, 32);
}

// A well that is not hers shows who plays it where her face would be.
void drawNames(Canvas& c, const VersusView& v) {
  c.setFontName(kFontMaru);
  for (int side = 0; side < 2; ++side) {
    if (v.sides[side].name.empty()) continue;
    const int x = wellFrameLeft(side) + kCornerLeft;
    c.fillBox(x, kWellFrameTop + kCornerTop, 100, 36, kLightPink);
    printAt(c, x + 4, kWellFrameTop + kCornerTop + 10, 11, kRed, v.sides[side].name);
  }
}

}  // namespace

int countdownShown(int ticksLeft, int ticksPerCount) {
  if (ticksLeft <= 0) return 0;
  return (ticksLeft + ticksPerCount - 1) / ticksPerCount;
}

void drawVersusFrame(Canvas& frame, std::array<Game*, 2> games, const VersusView& view) {
  if (view.countdown > 0) {
    for (Game* g : games) drawHud(*g);
  }
  drawBand(frame, view);
  drawNames(frame, view);
  if (view.countdown > 0) drawCountdown(frame, view.countdown);
  if (view.paused)
    for (int side = 0; side < 2; ++side) drawPaused(frame, side);
  if (view.outcome != VersusOutcome::Playing) drawResult(frame, view);
}
