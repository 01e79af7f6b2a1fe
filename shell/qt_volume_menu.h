#pragma once
// Two sliders under おんがく: the music's and the effects' loudness, 0 to
// 100 per cent, heard at once and written to the settings file when the menu
// closes. The おんがく and 音 switches beside them are the game's own and are
// not kept. Without a settings file (under a demo) both stay at 100 %.

#include <QObject>
#include <QString>

#include "shell/qt_play_settings.h"

class QMenu;
class QSlider;
class SdlAudio;
class SettingsFile;

class VolumeMenu : public QObject {
  Q_OBJECT

 public:
  VolumeMenu(QMenu& menu, SdlAudio& audio, SettingsFile* settings);

  QSlider* musicSlider() const { return music_; }
  QSlider* effectsSlider() const { return effects_; }
  const Volume& volume() const { return volume_; }

 private:
  QSlider* addSlider(QMenu& menu, const char* caption, int value);
  void apply();
  void save();

  SdlAudio& audio_;
  SettingsFile* settings_;
  Volume volume_;
  Volume saved_;
  QSlider* music_ = nullptr;
  QSlider* effects_ = nullptr;
};
