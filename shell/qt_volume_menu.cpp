/*
 * Adds two volume sliders to a menu and passes their values to the audio engine. The constructor
 * loads the stored volume first, so that the sliders start on it, and applies it once at its end.
 * From then on a slider's change calls apply(), and the menu's hiding calls save().
 */
#include "shell/qt_volume_menu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QWidgetAction>

#include "platform/qt_language.h"
#include "sound/sdl_audio.h"

VolumeMenu::VolumeMenu(QMenu& menu, SdlAudio& audio, SettingsFile* settings)
    : QObject(&menu), audio_(audio), settings_(settings) {
  if (settings_) volume_ = saved_ = loadVolume(*settings_);
  menu.addSeparator();
  music_ = addSlider(menu, QT_TR_NOOP("おんがくの大きさ"), volume_.music);
  effects_ = addSlider(menu, QT_TR_NOOP("音の大きさ"), volume_.effects);
  connect(&menu, &QMenu::aboutToHide, this, &VolumeMenu::save);
  apply();
}

QSlider* VolumeMenu::addSlider(QMenu& menu, const char* caption, int value) {
  auto* row = new QWidget(&menu);
  auto* layout = new QHBoxLayout(row);
  auto* slider = new QSlider(Qt::Horizontal);
  auto* shown = new QLabel;
  slider->setRange(0, 100);
  slider->setPageStep(10);
  // Set before valueChanged is connected, so the starting value does not call apply() while the
  // sliders are still being made.
  slider->setValue(value);
  shown->setText(QString("%1 %").arg(value));
  shown->setMinimumWidth(shown->fontMetrics().horizontalAdvance("100 %"));
  auto* label = new QLabel;
  onLanguageChange(*label, [label, caption] { label->setText(tr(caption)); });
  layout->addWidget(label);
  layout->addWidget(slider);
  layout->addWidget(shown);
  connect(slider, &QSlider::valueChanged, this, [this, shown](int now) {
    shown->setText(QString("%1 %").arg(now));
    apply();
  });
  auto* action = new QWidgetAction(&menu);
  action->setDefaultWidget(row);
  menu.addAction(action);
  return slider;
}

void VolumeMenu::apply() {
  // A slider not made yet leaves its part of volume_ as it was.
  volume_ = {music_ ? music_->value() : volume_.music, effects_ ? effects_->value() : volume_.effects};
  audio_.setMusicVolume(volume_.music);
  audio_.setEffectsVolume(volume_.effects);
}

void VolumeMenu::save() {
  // saved_ is the volume last loaded or saved, so closing the menu with nothing changed writes
  // nothing.
  if (!settings_ || volume_ == saved_) return;
  saveVolume(*settings_, volume_);
  saved_ = volume_;
}
