#pragma once
// The player's controls and volumes, kept in the same reppora.ini as the
// view settings, each in a section of its own: [controls] and [volume]. An
// unreadable value keeps its default.

#include "platform/controls.h"

class SettingsFile;

struct Volume {
  int music = 100;    // per cent of the music's full loudness
  int effects = 100;  // per cent of the effects'
  bool operator==(const Volume&) const = default;
};

Controls loadControls(const SettingsFile& ini);
void saveControls(SettingsFile& ini, const Controls& controls);
Volume loadVolume(const SettingsFile& ini);
void saveVolume(SettingsFile& ini, const Volume& volume);
