#include "menus/qt_controls_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt_language.h"

namespace {

// Every caption of a key, control or action is a game text, or shown as it is.
QString qs(std::string_view text) { return shownGameText(text); }

// An action with nothing bound (player two's pause, by default) says so.
template <typename T, typename Caption>
QString captions(const std::vector<T>& items, Caption caption) {
  QStringList out;
  for (const T& item : items) out << qs(caption(item));
  return out.isEmpty() ? ControlsDialog::tr("なし") : out.join(" / ");
}

// Player one's columns come first, after the actions' names.
int firstColumn(Player p) { return p == Player::One ? 1 : 3; }

QString playerCaption(Player p) { return p == Player::One ? ControlsDialog::tr("プレイヤー1") : ControlsDialog::tr("プレイヤー2"); }

}  // namespace

ControlsDialog::ControlsDialog(const PlayersControls& controls, QWidget* parent)
    : QDialog(parent), controls_(controls) {
  setWindowTitle(tr("キー設定"));
  auto* grid = new QGridLayout;
  for (Action a : kActions) grid->addWidget(new QLabel(qs(actionCaption(a))), static_cast<int>(a) + 2, 0);
  for (Player p : {Player::One, Player::Two}) addColumns(grid, p);
  message_ = new QLabel;
  auto* note = new QLabel(tr("Esc でもおやすみ。十字キーは左スティックでも。"));
  auto* buttons = new QDialogButtonBox;
  defaults_ = buttons->addButton(tr("はじめの設定にもどす"), QDialogButtonBox::ResetRole);
  QPushButton* close = buttons->addButton(tr("とじる"), QDialogButtonBox::AcceptRole);
  for (QPushButton* b : {defaults_, close}) b->setAutoDefault(false);
  connect(defaults_, &QPushButton::clicked, this, [this] {
    controls_ = PlayersControls{};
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

// The player's name over a keyboard and a gamepad column, a button for each
// action in each.
void ControlsDialog::addColumns(QGridLayout* grid, Player p) {
  const int column = firstColumn(p);
  grid->addWidget(new QLabel(playerCaption(p)), 0, column, 1, 2, Qt::AlignHCenter);
  grid->addWidget(new QLabel(tr("キーボード")), 1, column);
  grid->addWidget(new QLabel(tr("ゲームパッド")), 1, column + 1);
  for (Action a : kActions) {
    const int i = static_cast<int>(a);
    QPushButton*& key = keys_[index(p)][i];
    QPushButton*& pad = pads_[index(p)][i];
    key = new QPushButton;
    pad = new QPushButton;
    for (QPushButton* b : {key, pad}) {
      b->setAutoDefault(false);
      b->installEventFilter(this);
    }
    grid->addWidget(key, i + 2, column);
    grid->addWidget(pad, i + 2, column + 1);
    connect(key, &QPushButton::clicked, this, [this, p, a] { wait(p, a, Waiting::Key); });
    connect(pad, &QPushButton::clicked, this, [this, p, a] { wait(p, a, Waiting::Pad); });
  }
}

QString ControlsDialog::message() const { return message_->text(); }

void ControlsDialog::wait(Player p, Action a, Waiting what) {
  showControls();
  player_ = p;
  action_ = a;
  waiting_ = what;
  message_->clear();
  QPushButton* b = what == Waiting::Key ? keyButton(a, p) : padButton(a, p);
  b->setText(what == Waiting::Key ? tr("キーをおしてね…") : tr("ボタンをおしてね…"));
  b->setFocus();
}

// While a key button waits, every key goes to it: Escape stops waiting, any
// other key is taken or refused. Space and Enter would otherwise click the
// button, Tab move the focus.
bool ControlsDialog::eventFilter(QObject* watched, QEvent* event) {
  bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (waiting_ != Waiting::Key || !keyEvent || watched != keyButton(action_, player_)) {
    return QDialog::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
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
    message_->setText(tr("そのキーはつかえません。"));
    return;
  }
  std::optional<KeyOwner> owner = controls_.bindKey(player_, action_, key);
  if (owner) return refused(*owner, keyCaption(key));
  changed();
}

bool ControlsDialog::padPressed(PadControl control) {
  if (waiting_ != Waiting::Pad) return false;
  std::optional<Action> owner = controls_.bindPad(player_, action_, control);
  if (owner) {
    refused({player_, *owner}, padCaption(control));
    return true;
  }
  changed();
  return true;
}

// The owner's player is named only when it is the other one.
void ControlsDialog::refused(KeyOwner owner, std::string_view caption) {
  const QString whose = owner.player == player_ ? QString() : tr("%1の").arg(playerCaption(owner.player));
  QString text = tr("「%1」はもう%2「%3」につかっています。");
  message_->setText(text.arg(qs(caption), whose, qs(actionCaption(owner.action))));
}

void ControlsDialog::changed() {
  waiting_ = Waiting::None;
  message_->clear();
  showControls();
  if (onChanged) onChanged(controls_);
}

void ControlsDialog::showControls() {
  for (Player p : {Player::One, Player::Two}) {
    const Controls& c = controls_.of(p);
    for (Action a : kActions) {
      keyButton(a, p)->setText(captions(c.keysOf(a), [](int k) { return keyCaption(k); }));
      padButton(a, p)->setText(captions(c.padsOf(a), [](PadControl control) { return padCaption(control); }));
    }
  }
}
