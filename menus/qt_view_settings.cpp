#include "menus/qt_view_settings.h"

#include <QStandardPaths>

#include "records/settings_file.h"

namespace {

const char* fitName(FrameFit fit) {
  switch (fit) {
    case FrameFit::Aspect: return "aspect";
    case FrameFit::Whole: return "whole";
    case FrameFit::Stretch: break;
  }
  return "stretch";
}

FrameFit fitFromName(const std::string& name) {
  if (name == "aspect") return FrameFit::Aspect;
  if (name == "whole") return FrameFit::Whole;
  return FrameFit::Stretch;
}

// Only "true" and "false" count; anything else keeps the default.
bool flag(const SettingsFile& ini, const char* key, bool fallback) {
  const std::string text = ini.value("view", key).value_or("");
  if (text == "true") return true;
  if (text == "false") return false;
  return fallback;
}

}  // namespace

ViewSettings loadViewSettings(const SettingsFile& ini) {
  ViewSettings s;
  s.fit = fitFromName(ini.value("view", "fit").value_or(""));
  s.colourAid = flag(ini, "colourAid", s.colourAid);
  s.fullscreen = flag(ini, "fullscreen", s.fullscreen);
  return s;
}

void saveViewSettings(SettingsFile& ini, const ViewSettings& settings) {
  auto word = [](bool on) { return on ? "true" : "false"; };
  ini.set("view",
          {{"fit", fitName(settings.fit)}, {"colourAid", word(settings.colourAid)}, {"fullscreen", word(settings.fullscreen)}});
}

Language loadLanguage(const SettingsFile& ini) {
  return languageNamed(ini.value("view", "language").value_or("")).value_or(Language::Japanese);
}

void saveLanguage(SettingsFile& ini, Language language) {
  ini.set("view", {{"language", std::string(languageWord(language))}});
}

// Where QSettings keeps a user's file of the organisation and application
// "reppora". A relative $XDG_CONFIG_HOME counts from where the game was
// started, as it did for QSettings, before the game changes its folder.
std::filesystem::path userSettingsPath() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  std::error_code noCwd;
  return std::filesystem::absolute(std::filesystem::path(config.toStdString()) / "reppora" / "reppora.ini", noCwd);
}
