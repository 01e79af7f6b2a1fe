#include "core/game.h"
#include "core/host.h"
#include "sound/sound.h"

// A second OPEN fails because the alias is taken; the device opened first
// serves on, so the command is simply sent at every game start.
void openMusic(Game& g) {
  g.host.sendMusicCommand("OPEN れっぽら.mid alias BGM");
  if (!g.host.bgmChecked()) return;
  g.host.sendMusicCommand("SEEK BGM to start");
  g.host.sendMusicCommand("play BGM");
  g.host.setTimer2Enabled(true);
}

void stopMusic(Game& g) { g.host.sendMusicCommand("stop BGM"); }

void restartMusicTick(Game& g) {
  if (g.s.mode != kPlay || !g.host.bgmChecked()) return;
  g.host.sendMusicCommand("SEEK BGM to start");
  g.host.sendMusicCommand("PLAY BGM");
}

void clickBgm(Game& g) {
  if (g.host.bgmChecked()) {
    g.host.setBgmChecked(false);
    g.host.sendMusicCommand("stop BGM");
    return;
  }
  g.host.setBgmChecked(true);
  g.host.sendMusicCommand("play BGM");
}
