#pragma once
// The キー設定 dialog: for each action its keyboard keys and its gamepad
// controls, each on a button. A click on a button waits for the next key
// (or gamepad control), which then becomes the action's one binding; Escape
// stops a wait of either kind, and closes the dialog when nothing waits. A key or control that another action has is refused with a
// word saying which. Every change is told at once.

#include <QDialog>
#include <array>
#include <functional>

#include "platform/controls.h"

class QLabel;
class QPushButton;

class ControlsDialog : public QDialog {
  Q_OBJECT

 public:
  ControlsDialog(const Controls& controls, QWidget* parent);

  const Controls& controls() const { return controls_; }
  // A gamepad control newly pressed; taken while a gamepad button waits,
  // and then true.
  bool padPressed(PadControl control);

  std::function<void(const Controls&)> onChanged;

  QPushButton* keyButton(Action a) const { return keys_[static_cast<int>(a)]; }
  QPushButton* padButton(Action a) const { return pads_[static_cast<int>(a)]; }
  QPushButton* defaultsButton() const { return defaults_; }
  QString message() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  enum class Waiting { None, Key, Pad };

  void wait(Action a, Waiting what);
  void stopWaiting();
  void keyPressed(int key);
  void refused(Action owner, std::string_view caption);
  void changed();
  void showControls();

  Controls controls_;
  std::array<QPushButton*, kActionCount> keys_{};
  std::array<QPushButton*, kActionCount> pads_{};
  QPushButton* defaults_ = nullptr;
  QLabel* message_ = nullptr;
  Waiting waiting_ = Waiting::None;
  Action action_ = Action::Left;
};
