#pragma once
// The 表示 menu: fullscreen (F11), how the 300 x 240 frame fills the window
// (stretched over all of it, kept in its shape, or in whole multiples), and
// the colour aid. Every change is written to the settings file at once when
// there is one; under a demo there is none and each run starts from the
// defaults, so that a replay shows the same frames everywhere.

#include <QObject>
#include <QString>
#include <functional>

#include "records/window_snapshot.h"
#include "menus/qt_view_settings.h"

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QtCanvas;
class QtFrameView;

class ViewMenu : public QObject {
  Q_OBJECT

 public:
  // settings null: nothing is read or kept.
  ViewMenu(QMainWindow& window, QtFrameView& view, QtCanvas& canvas, QString gameDir, SettingsFile* settings);

  QMenu* menu() const { return menu_; }

  // The saved settings, applied once the window is shown.
  void restore();
  void toggleFullscreen();
  bool fullscreen() const;
  void toggleColourAid();
  bool colourAid() const { return settings_.colourAid; }
  void setFit(FrameFit fit);

  // What the data file is to hold about the window now.
  const WindowGeometry& geometryToSave(const WindowGeometry& current) const;

  // A click on the colour aid item; the window routes it back to
  // toggleColourAid, recording it on the way.
  std::function<void()> onColourAidClicked;
  // The window's size and state before it goes fullscreen.
  std::function<WindowSnapshot()> snapshot;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void save();

  QMainWindow& window_;
  QtFrameView& view_;
  QtCanvas& canvas_;
  QString gameDir_;
  SettingsFile* settingsFile_;
  ViewSettings settings_;
  WindowSnapshot beforeFullscreen_;
  bool haveSnapshot_ = false;
  QMenu* menu_ = nullptr;
  QAction* fullscreen_ = nullptr;
  QAction* fits_[3] = {};
  QAction* colourAid_ = nullptr;
};
