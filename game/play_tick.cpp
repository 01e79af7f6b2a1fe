// One play tick: the steps in their fixed order, with the two walks over the
// live list that run every piece's step and look for contacts.

#include "companion/companion.h"
#include "core/game.h"
#include "core/game_text.h"
#include "core/host.h"
#include "draw/screens.h"
#include "field/live_list.h"
#include "game/tick.h"
#include "rules/pair.h"
#include "rules/settle.h"

namespace {

constexpr const char* kTaskError = GameText::tr("タスクエラー").japanese;
// The walks stop at the end marker and never visit position 50.
constexpr int kWalkLimit = 50;

void phaseStep(Game& g) {
  switch (g.s.phase) {
    case kSpawn:
      spawnPair(g);
      spawnWait(g);
      break;
    case kControl: controlPair(g); break;
    case kWait: spawnWait(g); break;
    default: break;
  }
}

void piecePass(Game& g) {
  Field& f = g.s.field;
  for (int pos = 0; pos < kWalkLimit && f.liveList[pos] != kEndMarker; ++pos) {
    int16_t id = f.liveList[pos];
    if (id == kRemovedEntry) continue;
    if (f.pieces[id].state == kFree) g.fatalBox.fatal(kTaskError);
    switch (f.pieces[id].state) {
      case kResting: restStep(g, id); break;
      case kFalling: fallStep(g, id); break;
      case kVanishing: vanishStep(g, id); break;
      default: break;
    }
  }
}

void contactPass(Game& g) {
  GameState& s = g.s;
  Field& f = s.field;
  for (int pos = 0; pos < kWalkLimit && f.liveList[pos] != kEndMarker; ++pos) {
    int16_t id = f.liveList[pos];
    if (id == kRemovedEntry || f.pieces[id].state != kResting || !s.matchOn) continue;
    if (id == s.curIds[0] || id == s.curIds[1]) continue;
    contactTest(g, id);
  }
}

}  // namespace

void playTick(Game& g) {
  GameState& s = g.s;
  if (s.paused == 1) {
    updateCompanion(g);
    presentFrame(g);
    return;
  }
  drawHud(g);
  if (!s.dropping) {
    s.matchOn = true;
  } else {
    s.busy = true;
    s.matchOn = false;
  }
  updateCompanion(g);
  phaseStep(g);
  s.busy = false;
  removalBookkeeping(g);
  s.removed = false;
  piecePass(g);
  contactPass(g);
  compactLive(s.field);
  presentFrame(g);
}
