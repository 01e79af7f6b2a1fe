/*
 * Builds the view items and applies fit, fullscreen and colour aid to the frame view, window and
 * canvas. settings_ holds the state in force, and save() writes it out whole. Fullscreen takes a
 * longer path: toggleFullscreen() only asks for the window state, and eventFilter() updates the
 * check mark and the setting once the window reports the change.
 */
#include "menus/qt_view_menu.h"

#include <QActionGroup>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include "platform/qt_colour_aid.h"
#include "platform/qt_frame_view.h"
#include "platform/qt_language.h"

namespace {

struct FitItem {
  FrameFit fit;
  const char* caption;
};
constexpr FitItem kFitItems[3] = {
    {FrameFit::Stretch, QT_TRANSLATE_NOOP("ViewMenu", "画面いっぱい(&S)")},
    {FrameFit::Aspect, QT_TRANSLATE_NOOP("ViewMenu", "形をたもつ(&A)")},
    {FrameFit::Whole, QT_TRANSLATE_NOOP("ViewMenu", "整数倍(&W)")},
};

}  // namespace

ViewMenu::ViewMenu(QMainWindow& window, QtFrameView& view, QtCanvas& canvas, QString gameDir, SettingsFile* settings)
    : QObject(&window),
      window_(window),
      view_(view),
      canvas_(canvas),
      gameDir_(std::move(gameDir)),
      settingsFile_(settings) {
  build();
  // Installed after build(), since the filter uses fullscreen_.
  window_.installEventFilter(this);
}

void ViewMenu::build() {
  menu_ = new QMenu(&window_);
  fullscreen_ = menu_->addAction(QString());
  fullscreen_->setCheckable(true);
  fullscreen_->setShortcut(Qt::Key_F11);
  // Holding F11 down must not flip the window back and forth.
  fullscreen_->setAutoRepeat(false);
  connect(fullscreen_, &QAction::triggered, this, [this] { toggleFullscreen(); });
  menu_->addSeparator();

  auto* group = new QActionGroup(this);
  for (int i = 0; i < 3; ++i) {
    fits_[i] = menu_->addAction(QString());
    fits_[i]->setCheckable(true);
    group->addAction(fits_[i]);
    FrameFit fit = kFitItems[i].fit;
    connect(fits_[i], &QAction::triggered, this, [this, fit] { setFit(fit); });
  }
  fits_[0]->setChecked(true);
  menu_->addSeparator();

  // The check mark follows the aid as it stands, not Qt's own toggle.
  colourAid_ = menu_->addAction(QString());
  colourAid_->setCheckable(true);
  connect(colourAid_, &QAction::triggered, this, [this] {
    colourAid_->setChecked(settings_.colourAid);
    if (onColourAidClicked) onColourAidClicked();
  });
  onLanguageChange(*this, [this] {
    menu_->setTitle(tr("表示(&V)"));
    fullscreen_->setText(tr("フルスクリーン(&F)"));
    for (int i = 0; i < 3; ++i) fits_[i]->setText(tr(kFitItems[i].caption));
    colourAid_->setText(tr("色のしるし(&C)"));
  });
}

void ViewMenu::restore() {
  if (!settingsFile_) return;
  // Everything is read before anything is applied, because setFit() saves at once, while settings_
  // still holds the old colour aid and fullscreen values.
  ViewSettings saved = loadViewSettings(*settingsFile_);
  setFit(saved.fit);
  if (saved.colourAid != settings_.colourAid) toggleColourAid();
  // Runs from the event loop and looks at the state again there, as a window already fullscreen by
  // then would be toggled out of it.
  if (saved.fullscreen) QTimer::singleShot(0, this, [this] { if (!fullscreen()) toggleFullscreen(); });
}

bool ViewMenu::fullscreen() const { return window_.windowState().testFlag(Qt::WindowFullScreen); }

void ViewMenu::toggleFullscreen() {
  if (fullscreen()) {
    window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    return;
  }
  // The snapshot has to be taken before the state changes, or it would describe the fullscreen
  // window.
  haveSnapshot_ = static_cast<bool>(snapshot);
  if (haveSnapshot_) beforeFullscreen_ = snapshot();
  window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
}

void ViewMenu::toggleColourAid() {
  bool on = !settings_.colourAid;
  // A non-empty result leaves the setting, the check mark and the file as they were.
  if (!setColourAid(canvas_, gameDir_, on).isEmpty()) return;
  settings_.colourAid = on;
  colourAid_->setChecked(on);
  save();
}

void ViewMenu::setFit(FrameFit fit) {
  settings_.fit = fit;
  view_.setFit(fit);
  for (int i = 0; i < 3; ++i) fits_[i]->setChecked(kFitItems[i].fit == fit);
  save();
}

// Without a snapshot, as when the window manager made the window fullscreen, current is returned;
// the reference is then to the caller's own argument.
const WindowGeometry& ViewMenu::geometryToSave(const WindowGeometry& current) const {
  return fullscreen() && haveSnapshot_ ? beforeFullscreen_ : current;
}

// Fullscreen may also come from the window manager; the item and the
// setting follow the window either way.
bool ViewMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
    bool on = fullscreen();
    fullscreen_->setChecked(on);
    if (!on) haveSnapshot_ = false;
    // Other state changes, such as minimising, arrive here too and must not cause a write.
    if (on != settings_.fullscreen) {
      settings_.fullscreen = on;
      save();
    }
  }
  return QObject::eventFilter(watched, event);
}

void ViewMenu::save() {
  if (settingsFile_) saveViewSettings(*settingsFile_, settings_);
}
