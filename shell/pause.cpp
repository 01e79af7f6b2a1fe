/*
 * Toggles the paused flag and captions the menu item with the next click's action.
 */
#include "shell/pause.h"

#include "core/game.h"
#include "core/host.h"

void clickPause(Game& g) {
  if (g.s.paused != 0) {
    g.s.paused = 0;
    g.host.setPauseItem("おやすみ", true);
    return;
  }
  g.s.paused = 1;
  g.host.setPauseItem("あそぶ", true);
}
