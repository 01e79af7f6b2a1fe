#include "core/game.h"
#include "core/host.h"
#include "sound/sound.h"

// A second OPEN fails because the alias is taken; the device opened first
// serves on, so the command is simply sent at every game start.
void openMusic(Game& g) {
  g.sound.sendMusicCommand("OPEN れっぽら.mid alias BGM");
  if (!g.marks.bgmChecked()) return;
  g.sound.sendMusicCommand("SEEK BGM to start");
  g.sound.sendMusicCommand("play BGM");
  g.musicTimer.setTimer2Enabled(true);
}

void stopMusic(Game& g) { g.sound.sendMusicCommand("stop BGM"); }

void restartMusicTick(Game& g) {
  if (g.s.mode != kPlay || !g.marks.bgmChecked()) return;
  g.sound.sendMusicCommand("SEEK BGM to start");
  g.sound.sendMusicCommand("PLAY BGM");
}

void clickBgm(Game& g) {
  if (g.marks.bgmChecked()) {
    g.marks.setBgmChecked(false);
    g.sound.sendMusicCommand("stop BGM");
    return;
  }
  g.marks.setBgmChecked(true);
  g.sound.sendMusicCommand("play BGM");
}
