/*
 * Keeps the fit as a word and the two switches as true or false in the view section of an ini
 * file. Loading starts from a default ViewSettings, and a switch changes only where its text is
 * recognised, while an absent or unknown fit becomes Stretch.
 */
#include "shell/qt_view_settings.h"

#include <QSettings>

namespace {

const char* fitName(FrameFit fit) {
  switch (fit) {
    case FrameFit::Aspect: return "aspect";
    case FrameFit::Whole: return "whole";
    // Stretch shares the final return, so every path yields a name that fitFromName reads back to
    // the same fit.
    case FrameFit::Stretch: break;
  }
  return "stretch";
}

FrameFit fitFromName(const QString& name) {
  if (name == "aspect") return FrameFit::Aspect;
  if (name == "whole") return FrameFit::Whole;
  return FrameFit::Stretch;
}

// Only "true" and "false" count; anything else keeps the default.
bool flag(const QSettings& ini, const char* key, bool fallback) {
  QString text = ini.value(key).toString();
  if (text == "true") return true;
  if (text == "false") return false;
  return fallback;
}

}  // namespace

ViewSettings loadViewSettings(const QString& iniFile) {
  QSettings ini(iniFile, QSettings::IniFormat);
  ViewSettings s;
  s.fit = fitFromName(ini.value("view/fit").toString());
  s.colourAid = flag(ini, "view/colourAid", s.colourAid);
  s.fullscreen = flag(ini, "view/fullscreen", s.fullscreen);
  return s;
}

void saveViewSettings(const QString& iniFile, const ViewSettings& settings) {
  QSettings ini(iniFile, QSettings::IniFormat);
  ini.setValue("view/fit", fitName(settings.fit));
  // QSettings writes a bool to an ini file as the text "true" or "false", the two forms that flag
  // accepts.
  ini.setValue("view/colourAid", settings.colourAid);
  ini.setValue("view/fullscreen", settings.fullscreen);
  ini.sync();
}

QString userSettingsFile() {
  // The object is made only so that Qt works out the path; no value is set through it.
  QSettings ini(QSettings::IniFormat, QSettings::UserScope, "reppora", "reppora");
  return ini.fileName();
}
