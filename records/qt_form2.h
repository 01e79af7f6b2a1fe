#pragma once
// The name dialog `Form2`: the rank message, a framed name field and the
// confirm button. Non-modal; it offers no way to close it but the button, and
// Enter in the name field does not confirm.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class Form2 : public QDialog {
  Q_OBJECT

 public:
  explicit Form2(QWidget* parent = nullptr);

  // What Label1 says until the first rank message.
  static QString firstCaption();

  // Shows the dialog with the rank message, an empty name field holding the
  // keyboard focus.
  void open(const QString& rankMessage);
  // What Label1 says, in Japanese whatever the language it is shown in.
  QString label1Caption() const;
  // Types a name into the field and clicks the confirm button.
  void typeAndConfirm(const QString& name);

  // The `Click` event of `Command1`, given the text of `Text1`.
  std::function<void(const QString&)> onConfirm;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QString caption_;  // Label1's text in Japanese
  QLabel* label1_;
  QLineEdit* text1_;
  QPushButton* command1_;
};
