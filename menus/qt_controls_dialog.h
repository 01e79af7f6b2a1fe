#pragma once
// The キー設定 dialog: for each action each player's keyboard keys and
// gamepad controls, a column of each per player, each on a button. A click
// on a button waits for the next key (or gamepad control), which then
// becomes the action's one binding; Escape stops a wait of either kind, and
// closes the dialog when nothing waits. A key that another action of either
// player has, or a control that another action of the same player has, is
// refused with a word saying which. Every change is told at once.

#include <QDialog>
#include <array>
#include <functional>

#include "platform/controls.h"
#include "platform/players_controls.h"

class QGridLayout;
class QLabel;
class QPushButton;

class ControlsDialog : public QDialog {
  Q_OBJECT

 public:
  ControlsDialog(const PlayersControls& controls, QWidget* parent);

  const PlayersControls& players() const { return controls_; }
  const Controls& controls(Player p = Player::One) const { return controls_.of(p); }
  // A gamepad control newly pressed; taken while a gamepad button waits,
  // and then true.
  bool padPressed(PadControl control);

  std::function<void(const PlayersControls&)> onChanged;

  QPushButton* keyButton(Action a, Player p = Player::One) const { return keys_[index(p)][static_cast<int>(a)]; }
  QPushButton* padButton(Action a, Player p = Player::One) const { return pads_[index(p)][static_cast<int>(a)]; }
  QPushButton* defaultsButton() const { return defaults_; }
  QString message() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  enum class Waiting { None, Key, Pad };
  using Buttons = std::array<std::array<QPushButton*, kActionCount>, 2>;
  static int index(Player p) { return static_cast<int>(p); }

  void addColumns(QGridLayout* grid, Player p);
  void wait(Player p, Action a, Waiting what);
  void stopWaiting();
  void keyPressed(int key);
  void refused(KeyOwner owner, std::string_view caption);
  void changed();
  void showControls();

  PlayersControls controls_;
  Buttons keys_{};
  Buttons pads_{};
  QPushButton* defaults_ = nullptr;
  QLabel* message_ = nullptr;
  Waiting waiting_ = Waiting::None;
  Player player_ = Player::One;
  Action action_ = Action::Left;
};
