#pragma once
// The キー設定… item and the controls it sets, both players': the key feed
// and the gamepads read through player one's, player two's go to whoever
// takes them (onPlayerTwo), and every player's pause keys click the pause.
// The controls come from the settings file and every change is written back
// at once; without a file (under a demo) the defaults hold and nothing is
// kept, so that the game sees the same four keys everywhere.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "platform/controls.h"
#include "platform/players_controls.h"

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
  const Controls& controls(Player player = Player::One) const { return controls_.of(player); }
  // The dialog, opened by the item.
  ControlsDialog* open();
  // A gamepad control newly pressed: true when the open dialog waited for
  // it and took it.
  bool padPressed(PadControl control);

  // A pause key pressed.
  std::function<void()> onPause;
  // Just before the dialog opens.
  std::function<void()> beforeOpen;
  // Player two's controls, as restored and after every change.
  std::function<void(const Controls&)> onPlayerTwo;

 private:
  void use(const PlayersControls& controls);

  QWidget& window_;
  QtKeyFeed& keyFeed_;
  SdlGamepad& gamepad_;
  SettingsFile* settings_;
  PlayersControls controls_;
  std::vector<QShortcut*> pauseKeys_;
  QtHeldKeys* heldPauseKeys_ = nullptr;
  ControlsDialog* dialog_ = nullptr;
};
