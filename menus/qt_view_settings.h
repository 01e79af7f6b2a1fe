#pragma once
// The player's view settings, kept between runs in reppora/reppora.ini in the
// user's config folder ($XDG_CONFIG_HOME, by default ~/.config): how the
// frame fills the window, the colour aid, and fullscreen. The game itself
// (the data file, the music and effect switches) is not kept here.

#include <filesystem>

#include "core/game_text.h"
#include "platform/frame_fit.h"

class SettingsFile;

struct ViewSettings {
  FrameFit fit = FrameFit::Stretch;
  bool colourAid = false;
  bool fullscreen = false;
  bool operator==(const ViewSettings&) const = default;
};

// An unreadable or unknown value keeps its default.
ViewSettings loadViewSettings(const SettingsFile& ini);
void saveViewSettings(SettingsFile& ini, const ViewSettings& settings);
// The language of the game's texts and Qt's, under [view] as language=ja|en.
Language loadLanguage(const SettingsFile& ini);
void saveLanguage(SettingsFile& ini, Language language);
// The settings file in the user's config folder.
std::filesystem::path userSettingsPath();
