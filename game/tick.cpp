/*
 * Runs one tick of the current screen mode. Clicks take effect first, then the held keys are
 * stored in the game, and the mode's step reads them from there. The steps change the mode
 * themselves, so a new mode's step first runs on the following tick. Title and ranking alternate
 * by frameCount until the turn key starts play; game over leads to the ranking once name entry is
 * closed.
 */
#include "game/tick.h"

#include <limits>

#include "companion/companion.h"
#include "core/canvas.h"
#include "core/game.h"
#include "core/game_text.h"
#include "core/host.h"
#include "draw/screens.h"
#include "field/live_list.h"
#include "field/tables.h"
#include "game/pause.h"
#include "records/top_ten.h"
#include "rules/pair.h"
#include "sound/sound.h"

namespace {

constexpr int16_t kGameOverTicks = 120;
constexpr int16_t kCurtainStep = 6;

void hidePauseItem(Game& g) { g.marks.setPauseItem("", false); }

// While the name dialog stays open the game-over counters go on; they stop at
// the ends of their 16-bit range instead of wrapping round.
void countUp(int16_t& v) {
  if (v < std::numeric_limits<int16_t>::max()) ++v;
}
void lowerCurtain(int16_t& y) {
  // The guard leaves room for a whole step: -32762 still goes down to -32768, while -32761 goes to
  // -32767 and then stays there.
  if (y >= std::numeric_limits<int16_t>::min() + kCurtainStep) y -= kCurtainStep;
}

}  // namespace

void runTick(Game& g, const TickInput& input) {
  for (GameClick click : input.clicks) applyClick(g, click);
  g.keys = input.keys;
  switch (g.s.mode) {
    case kTitle: titleTick(g); break;
    case kPlay: playTick(g); break;
    case kGameOver: gameOverTick(g); break;
    case kRanking: rankingTick(g); break;
    default: break;
  }
}

void applyClick(Game& g, GameClick click) {
  switch (click) {
    case GameClick::Pause: clickPause(g); break;
    case GameClick::Bgm: clickBgm(g); break;
    case GameClick::Sound: clickSound(g); break;
  }
}

void titleTick(Game& g) {
  GameState& s = g.s;
  hidePauseItem(g);
  g.canvas.clear();
  // Starting a game skips the rest of the title step, so this tick presents no frame here.
  if (g.keys.down(Key::Space)) {
    startGame(g);
    return;
  }
  g.musicTimer.setTimer2Enabled(false);
  drawTitleScreen(g);
  // Counted before the test, so the ticks that find 0 to 100 all draw the title.
  if (++s.frameCount > kTitleTicks) {
    s.mode = kRanking;
    s.frameCount = 0;
  }
  presentFrame(g);
}

void startGame(Game& g) {
  g.canvas.clear();
  resetField(g.s.field);
  initSpeeds(g.s.field);
  startTalk(g);
  firstPair(g);
  g.s.mode = kPlay;
  g.marks.setPauseItem(GameText::tr("おやすみ").japanese, true);
  openMusic(g);
}

void gameOverTick(Game& g) {
  GameState& s = g.s;
  hidePauseItem(g);
  if (s.frameCount == 3) playEffect(g, kGameOverEffect);
  s.face = 5;
  s.faceTimer = 0;
  drawGameOverScreen(g);
  lowerCurtain(s.curtainY);
  countUp(s.frameCount);
  // Equality opens name entry once, as the count passes 120 a single time. Leaving needs a count
  // above 120, so the ranking follows at 121 at the earliest.
  if (s.frameCount == kGameOverTicks) startNameEntry(g);
  // The finished game's pieces are freed as at a game start, so that the
  // next pair finds room however full the well was.
  if (s.frameCount > kGameOverTicks && !g.nameEntry.nameEntryVisible()) {
    resetField(s.field);
    firstPair(g);
    s.mode = kRanking;
    s.frameCount = 0;
  }
  updateCompanion(g);
  presentFrame(g);
}

void rankingTick(Game& g) {
  GameState& s = g.s;
  g.canvas.clear();
  hidePauseItem(g);
  drawRankingScreen(g);
  presentFrame(g);
  ++s.frameCount;
  if (s.frameCount > kRankingTicks || g.keys.down(Key::Space)) {
    s.mode = kTitle;
    s.frameCount = 0;
  }
}
