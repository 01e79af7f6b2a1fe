#pragma once
// The キー設定… item and the controls it sets: the key feed and the gamepads
// read through them, and the keys bound to the pause click it. The controls
// come from the settings file and every change is written back at once;
// without a file (under a demo) the defaults hold and nothing is kept, so
// that the game sees the same four keys everywhere.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "platform/controls.h"

class ControlsDialog;
class QMenu;
class QShortcut;
class QtHeldKeys;
class QWidget;
class QtKeyFeed;
class SdlGamepad;
class SettingsFile;

class ControlsMenu : public QObject {
  Q_OBJECT

 public:
  ControlsMenu(QWidget& window, QMenu& menu, QtKeyFeed& keyFeed, SdlGamepad& gamepad, SettingsFile* settings);

  // Reads the settings file and puts its controls to use.
  void restore();
  const Controls& controls() const { return controls_; }
  // The dialog, opened by the item.
  ControlsDialog* open();
  // A gamepad control newly pressed: true when the open dialog waited for
  // it and took it.
  bool padPressed(PadControl control);

  // A pause key pressed.
  std::function<void()> onPause;
  // Just before the dialog opens.
  std::function<void()> beforeOpen;

 private:
  void use(const Controls& controls);

  QWidget& window_;
  QtKeyFeed& keyFeed_;
  SdlGamepad& gamepad_;
  SettingsFile* settings_;
  Controls controls_ = defaultControls();
  std::vector<QShortcut*> pauseKeys_;
  QtHeldKeys* heldPauseKeys_ = nullptr;
  ControlsDialog* dialog_ = nullptr;
};
