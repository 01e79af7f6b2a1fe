#pragma once
// The players' controls and volumes, kept in the same reppora.ini as the
// view settings, each in a section of its own: [controls] (player one's, as
// the game alone has always kept them), [controls2] (player two's) and
// [volume]. An unreadable value keeps its default.

#include "platform/controls.h"
#include "platform/players_controls.h"

class SettingsFile;

struct Volume {
  int music = 100;    // per cent of the music's full loudness
  int effects = 100;  // per cent of the effects'
  bool operator==(const Volume&) const = default;
};

Controls loadControls(const SettingsFile& ini);
void saveControls(SettingsFile& ini, const Controls& controls);
// Both players'; player two's keys that player one has are left out.
PlayersControls loadPlayersControls(const SettingsFile& ini);
void savePlayersControls(SettingsFile& ini, const PlayersControls& controls);
Volume loadVolume(const SettingsFile& ini);
void saveVolume(SettingsFile& ini, const Volume& volume);
