#pragma once
// Two sliders under おんがく: the music's and the effects' loudness, 0 to
// 100 per cent, heard at once and written to the settings file when the menu
// closes. The menu's keys reach them: a slider the menu's highlight is on
// holds the focus and moves by the arrows left and right (one), Page Up and
// Down (ten), Home and End (all the way). The おんがく and 音 switches beside them are the game's own and are
// not kept. Without a settings file (under a demo) both stay at 100 %.

#include <QObject>
#include <QString>

#include "menus/qt_play_settings.h"

class QAction;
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSlider* addSlider(QMenu& menu, const char* caption, int value);
  void follow(QAction* action);
  void apply();
  void save();

  QMenu& menu_;
  SdlAudio& audio_;
  SettingsFile* settings_;
  Volume volume_;
  Volume saved_;
  QSlider* music_ = nullptr;
  QSlider* effects_ = nullptr;
};
