#pragma once
// The player's controls and volumes, kept in the same reppora.ini as the
// view settings, each in a section of its own: [controls] and [volume]. An
// unreadable value keeps its default.

#include <QString>

#include "platform/controls.h"

struct Volume {
  int music = 100;    // per cent of the music's full loudness
  int effects = 100;  // per cent of the effects'
  bool operator==(const Volume&) const = default;
};

Controls loadControls(const QString& iniFile);
void saveControls(const QString& iniFile, const Controls& controls);
Volume loadVolume(const QString& iniFile);
void saveVolume(const QString& iniFile, const Volume& volume);
