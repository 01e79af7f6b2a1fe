#include <algorithm>
#include <string_view>

#include "companion/companion.h"
#include "companion/message_tables.h"
#include "core/game.h"
#include "core/host.h"
#include "core/random.h"

// Every random draw here shares the generator with the piece colours and pair
// patterns, so a game replays the same only if each draw happens exactly
// where it does below and nowhere else.

namespace {

constexpr int16_t kQuietTicks = 40;  // random remarks need faceTimer above this
constexpr int16_t kCrowded = 25;     // from this many pieces on, only worries

void sayMessage(Game& g, const Message& m) {
  g.s.face = m.face;
  g.s.faceTimer = m.faceTimer;
  printMessage(g, m.text);
}

void showMessage(Game& g, const Message& m) {
  drawBubble(g);
  sayMessage(g, m);
}

// The bubble is cleared before the date is looked at, so a date text without
// a month leaves it empty.
void dateRemark(Game& g) {
  drawBubble(g);
  if (const Message* m = dateMessage(g.calendar.shortDate(), g.rnd)) sayMessage(g, *m);
}

void randomRemarks(Game& g) {
  if (g.rnd.pick(50) == 0) dateRemark(g);
  if (g.s.field.liveCount >= kCrowded) {
    if (g.rnd.pick(10) == 0) showMessage(g, kWorries[g.rnd.pick(5)]);
    return;
  }
  if (g.rnd.pick(10) == 0) showMessage(g, kCheers[g.rnd.pick(5)]);
  if (g.rnd.pick(10) == 0) {
    int column = std::clamp<int>(g.s.loveTalk, 0, 4);
    showMessage(g, kAffection[g.rnd.pick(5)][column]);
  }
}

void chainMessage(Game& g) {
  if (g.s.chain >= 1 && g.s.chain <= 7) showMessage(g, kChainMessages[g.s.chain - 1]);
}

// Each test sees the stage the one before it set, so a big jump fires several
// milestones in one tick and leaves the last on screen.
void levelMilestones(Game& g) {
  for (int16_t stage = 0; stage < 4; ++stage) {
    const Milestone& m = kLevelMilestones[stage];
    if (g.s.levelTalk != stage || g.s.cleared < 10 * m.threshold) continue;
    showMessage(g, m.message);
    g.s.levelTalk = stage + 1;
  }
}

void scoreMilestones(Game& g) {
  for (int16_t stage = 0; stage < 5; ++stage) {
    const Milestone& m = kScoreMilestones[stage];
    if (g.s.loveTalk != stage || g.s.score <= m.threshold) continue;
    showMessage(g, m.message);
    g.s.loveTalk = stage + 1;
  }
}

}  // namespace

void updateCompanion(Game& g) {
  drawFace(g);
  ++g.s.faceTimer;
  setMessageStyle(g);
  if (g.s.faceTimer > kQuietTicks) randomRemarks(g);
  chainMessage(g);
  if (!g.s.busy && g.s.chain == 0) {
    levelMilestones(g);
    scoreMilestones(g);
  }
  if (g.s.mode == kGameOver) showMessage(g, kGameOverMessage);
  if (g.s.paused == 1) showMessage(g, kPauseMessage);
}
