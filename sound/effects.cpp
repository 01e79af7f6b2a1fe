/*
 * Plays effects only while the sound mark is checked; a click flips that mark.
 */
#include "core/game.h"
#include "core/host.h"
#include "sound/sound.h"

void playEffect(Game& g, std::string_view file) {
  if (g.marks.soundChecked()) g.sound.playSoundFile(file);
}

void clickSound(Game& g) { g.marks.setSoundChecked(!g.marks.soundChecked()); }
