#include "records/qt_name_dialog.h"

#include "platform/qt_window_manager_hints.h"
#include "records/qt_form2.h"

// Minimised, the dialog would take the main window with it while the
// game-over screen waits for a name. The hints go on before the dialog is
// mapped, and only once the main window is shown: making the dialog's native
// window earlier would make the main window's too, before its place is set.
void NameDialog::showNameEntry(std::string_view rankMessage) {
  Form2& shown = dialog();
  hintTitleBarOnly(shown);
  shown.open(QString::fromUtf8(rankMessage.data(), static_cast<qsizetype>(rankMessage.size())));
}

bool NameDialog::nameEntryVisible() const { return form2_ && form2_->isVisible(); }

void NameDialog::hideNameEntry() {
  if (form2_) form2_->hide();
}

bool NameDialog::typeAndConfirm(const std::string& name) {
  if (!nameEntryVisible()) return false;
  form2_->typeAndConfirm(QString::fromStdString(name));
  return true;
}

std::string NameDialog::label1Caption() const {
  return (form2_ ? form2_->label1Caption() : Form2::firstCaption()).toStdString();
}

Form2& NameDialog::dialog() {
  if (form2_) return *form2_;
  form2_ = new Form2(&owner_);
  form2_->onConfirm = onConfirm;
  return *form2_;
}
