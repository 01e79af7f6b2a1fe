#include "game/pause.h"

#include "core/game.h"
#include "core/game_text.h"
#include "core/host.h"

// The item is still shown on the tick after the game-ending lock, until that
// game-over tick hides it; a click then must not carry into the next game.
void clickPause(Game& g) {
  if (g.s.mode != kPlay) return;
  if (g.s.paused != 0) {
    g.s.paused = 0;
    g.marks.setPauseItem(GameText::tr("おやすみ").japanese, true);
    return;
  }
  g.s.paused = 1;
  g.marks.setPauseItem(GameText::tr("あそぶ").japanese, true);
}
