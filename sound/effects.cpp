/*
 * Plays effects only while the host's sound setting is checked, and toggles it.
 */
#include "core/game.h"
#include "core/host.h"
#include "sound/sound.h"

void playEffect(Game& g, std::string_view file) {
  if (g.host.soundChecked()) g.host.playSoundFile(file);
}

void clickSound(Game& g) { g.host.setSoundChecked(!g.host.soundChecked()); }
