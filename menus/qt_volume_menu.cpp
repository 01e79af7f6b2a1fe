#include "menus/qt_volume_menu.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QWidgetAction>

#include "platform/qt_language.h"
#include "sound/sdl_audio.h"

namespace {

void highlight(QWidget& row, bool on) {
  row.setAutoFillBackground(on);
  row.setBackgroundRole(on ? QPalette::Highlight : QPalette::Window);
  row.setForegroundRole(on ? QPalette::HighlightedText : QPalette::WindowText);
}

}  // namespace

VolumeMenu::VolumeMenu(QMenu& menu, SdlAudio& audio, SettingsFile* settings)
    : QObject(&menu), menu_(menu), audio_(audio), settings_(settings) {
  if (settings_) volume_ = saved_ = loadVolume(*settings_);
  menu.addSeparator();
  music_ = addSlider(menu, QT_TR_NOOP("おんがくの大きさ"), volume_.music);
  effects_ = addSlider(menu, QT_TR_NOOP("音の大きさ"), volume_.effects);
  connect(&menu, &QMenu::aboutToHide, this, &VolumeMenu::save);
  connect(&menu, &QMenu::hovered, this, &VolumeMenu::follow);
  apply();
}

// The menu keeps the keyboard for itself, also on a row that holds a widget;
// the slider of the row the menu has reached, by the keys or the mouse, takes
// it instead, and gives it back as the menu moves on.
void VolumeMenu::follow(QAction* action) {
  auto* row = qobject_cast<QWidgetAction*>(action);
  QSlider* slider = row ? row->defaultWidget()->findChild<QSlider*>() : nullptr;
  if (slider) {
    slider->setFocus(Qt::TabFocusReason);
    return;
  }
  if (QWidget* focused = menu_.focusWidget(); focused && focused != &menu_) menu_.setFocus(Qt::TabFocusReason);
}

// A slider with the focus takes the keys that move it: the arrows left and
// right, Page Up and Down, Home and End. Up and Down go on to the menu, which
// moves to the next item; Escape and the rest reach it anyway. Its row is
// highlighted as the menu's own items are while it has the focus.
bool VolumeMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
    highlight(*static_cast<QWidget*>(watched)->parentWidget(), event->type() == QEvent::FocusIn);
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down) return QObject::eventFilter(watched, event);
  QCoreApplication::sendEvent(&menu_, event);
  return true;
}

QSlider* VolumeMenu::addSlider(QMenu& menu, const char* caption, int value) {
  auto* row = new QWidget(&menu);
  auto* layout = new QHBoxLayout(row);
  auto* slider = new QSlider(Qt::Horizontal);
  auto* shown = new QLabel;
  slider->setRange(0, 100);
  slider->setPageStep(10);
  slider->installEventFilter(this);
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
  volume_ = {music_ ? music_->value() : volume_.music, effects_ ? effects_->value() : volume_.effects};
  audio_.setMusicVolume(volume_.music);
  audio_.setEffectsVolume(volume_.effects);
}

void VolumeMenu::save() {
  if (!settings_ || volume_ == saved_) return;
  saveVolume(*settings_, volume_);
  saved_ = volume_;
}
