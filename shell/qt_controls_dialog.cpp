#include "shell/qt_controls_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Two items with captions A and B read "A / B"; no items give an empty text.
template <typename T, typename Caption>
QString captions(const std::vector<T>& items, Caption caption) {
  QStringList out;
  for (const T& item : items) out << qs(caption(item));
  return out.join(" / ");
}

}  // namespace

ControlsDialog::ControlsDialog(const Controls& controls, QWidget* parent) : QDialog(parent), controls_(controls) {
  setWindowTitle("キー設定");
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("キーボード"), 0, 1);
  grid->addWidget(new QLabel("ゲームパッド"), 0, 2);
  for (Action a : kActions) {
    int i = static_cast<int>(a);
    grid->addWidget(new QLabel(qs(actionCaption(a))), i + 1, 0);
    keys_[i] = new QPushButton;
    pads_[i] = new QPushButton;
    for (QPushButton* b : {keys_[i], pads_[i]}) {
      b->setAutoDefault(false);
      b->installEventFilter(this);
    }
    grid->addWidget(keys_[i], i + 1, 1);
    grid->addWidget(pads_[i], i + 1, 2);
    connect(keys_[i], &QPushButton::clicked, this, [this, a] { wait(a, Waiting::Key); });
    connect(pads_[i], &QPushButton::clicked, this, [this, a] { wait(a, Waiting::Pad); });
  }
  message_ = new QLabel;
  auto* note = new QLabel("Esc でもおやすみ。十字キーは左スティックでも。");
  auto* buttons = new QDialogButtonBox;
  defaults_ = buttons->addButton("はじめの設定にもどす", QDialogButtonBox::ResetRole);
  QPushButton* close = buttons->addButton("とじる", QDialogButtonBox::AcceptRole);
  for (QPushButton* b : {defaults_, close}) b->setAutoDefault(false);
  connect(defaults_, &QPushButton::clicked, this, [this] {
    controls_ = defaultControls();
    waiting_ = Waiting::None;
    message_->clear();
    changed();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(note);
  layout->addWidget(message_);
  layout->addWidget(buttons);
  showControls();
  // The keyboard and the pad start on the first button rather than nowhere.
  keyButton(kActions.front())->setFocus(Qt::TabFocusReason);
}

// The focus is shown from the start, as after a Tab, until the mouse is
// used: the dialog is opened from the menus by the keyboard or the pad as
// often as by the mouse.
void ControlsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setAttribute(Qt::WA_KeyboardFocusChange);
}

QString ControlsDialog::message() const { return message_->text(); }

void ControlsDialog::wait(Action a, Waiting what) {
  // Puts back the caption of a button that was still waiting, since only one can wait.
  showControls();
  action_ = a;
  waiting_ = what;
  message_->clear();
  QPushButton* b = what == Waiting::Key ? keyButton(a) : padButton(a);
  b->setText(what == Waiting::Key ? "キーをおしてね…" : "ボタンをおしてね…");
  b->setFocus();
}

// While a key button waits, every key goes to it: Escape stops waiting, any
// other key is taken or refused. Space and Enter would otherwise click the
// button, Tab move the focus.
bool ControlsDialog::eventFilter(QObject* watched, QEvent* event) {
  bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (waiting_ != Waiting::Key || !keyEvent || watched != keyButton(action_)) {
    return QDialog::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  // Auto-repeats and releases are swallowed without binding anything.
  if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) keyPressed(key->key());
  return true;
}

// Escape stops a wait of either kind, wherever the focus is; only when
// nothing waits does it close the dialog.
void ControlsDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape || waiting_ == Waiting::None) return QDialog::keyPressEvent(event);
  stopWaiting();
}

void ControlsDialog::stopWaiting() {
  waiting_ = Waiting::None;
  showControls();
}

void ControlsDialog::keyPressed(int key) {
  if (key == Qt::Key_Escape) return stopWaiting();
  if (!keyName(key)) {
    message_->setText("そのキーはつかえません。");
    return;
  }
  std::optional<Action> owner = controls_.bindKey(action_, key);
  if (owner) return refused(*owner, keyCaption(key));
  changed();
}

bool ControlsDialog::padPressed(PadControl control) {
  if (waiting_ != Waiting::Pad) return false;
  std::optional<Action> owner = controls_.bindPad(action_, control);
  if (owner) {
    refused(*owner, padCaption(control));
    return true;
  }
  changed();
  return true;
}

void ControlsDialog::refused(Action owner, std::string_view caption) {
  QString text = QString("「%1」はもう「%2」につかっています。");
  message_->setText(text.arg(qs(caption), qs(actionCaption(owner))));
}

void ControlsDialog::changed() {
  waiting_ = Waiting::None;
  message_->clear();
  showControls();
  // The callback is optional and runs after the captions show the new state; Escape does not lead
  // here, as it changes no binding.
  if (onChanged) onChanged(controls_);
}

void ControlsDialog::showControls() {
  for (Action a : kActions) {
    keyButton(a)->setText(captions(controls_.keysOf(a), [](int k) { return keyCaption(k); }));
    padButton(a)->setText(captions(controls_.padsOf(a), [](PadControl p) { return padCaption(p); }));
  }
}
