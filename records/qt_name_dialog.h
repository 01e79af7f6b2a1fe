#pragma once
// The game's name entry on Qt: the name dialog Form2 over the main window,
// made the first time a name is asked for (most runs never need it, and its
// fonts and style sheets would hold up the window's start).

#include <QString>
#include <functional>
#include <string>

#include "core/host.h"

class Form2;
class QWidget;

class NameDialog : public NameEntry {
 public:
  explicit NameDialog(QWidget& owner) : owner_(owner) {}

  void showNameEntry(std::string_view rankMessage) override;
  bool nameEntryVisible() const override;
  void hideNameEntry() override;

  // Types the name and confirms it; false when the dialog is not shown.
  bool typeAndConfirm(const std::string& name);
  // What Label1 says now.
  std::string label1Caption() const;

  // The confirm button's click, given the typed name; the dialog takes it
  // when it is first made, so it is set before a name is first asked for.
  std::function<void(const QString&)> onConfirm;

 private:
  Form2& dialog();

  QWidget& owner_;
  Form2* form2_ = nullptr;
};
