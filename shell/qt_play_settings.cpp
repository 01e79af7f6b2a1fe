/*
 * Reads and writes the player's controls and sound levels through QSettings, opening the ini file
 * afresh on each call. Controls pass through a string map that controlsFromValues and
 * controlsToValues translate, while volumes are checked here one number at a time.
 */
#include "shell/qt_play_settings.h"

#include <QSettings>

namespace {

// Whole numbers from 0 to 100 only.
int percent(const QSettings& ini, const char* key, int fallback) {
  bool ok = false;
  // An absent or empty value does not parse, so a missing key takes the fallback, as do 101 and
  // -1.
  int value = ini.value(key).toString().toInt(&ok);
  return ok && value >= 0 && value <= 100 ? value : fallback;
}

}  // namespace

Controls loadControls(const QString& iniFile) {
  QSettings ini(iniFile, QSettings::IniFormat);
  ini.beginGroup("controls");
  std::map<std::string, std::string> values;
  for (const QString& key : ini.childKeys()) values[key.toStdString()] = ini.value(key).toString().toStdString();
  return controlsFromValues(values);
}

void saveControls(const QString& iniFile, const Controls& controls) {
  QSettings ini(iniFile, QSettings::IniFormat);
  ini.beginGroup("controls");
  // The group is not cleared first, so keys that controlsToValues leaves out keep their old lines
  // in the file.
  for (const auto& [key, value] : controlsToValues(controls))
    ini.setValue(QString::fromStdString(key), QString::fromStdString(value));
  ini.endGroup();
  ini.sync();
}

Volume loadVolume(const QString& iniFile) {
  QSettings ini(iniFile, QSettings::IniFormat);
  Volume v;
  v.music = percent(ini, "volume/music", v.music);
  v.effects = percent(ini, "volume/effects", v.effects);
  return v;
}

void saveVolume(const QString& iniFile, const Volume& volume) {
  QSettings ini(iniFile, QSettings::IniFormat);
  ini.setValue("volume/music", volume.music);
  ini.setValue("volume/effects", volume.effects);
  ini.sync();
}
