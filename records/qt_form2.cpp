#include "records/qt_form2.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/canvas.h"
#include "platform/qt_language.h"

namespace {

// The layout is given in twips, 15 to a pixel at 96 dpi.
constexpr int px(int twips) { return twips / 15; }

// Point sizes at 96 dpi.
QFont dialogFont(std::string_view name, double points) {
  QFont font(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  font.setPixelSize(static_cast<int>(points * 96 / 72 + 0.5));
  font.setBold(false);
  return font;
}

}  // namespace

// A title bar and nothing else: no system menu, no minimise, maximise or
// close button (the window manager hints for X11 are set by the window that
// owns the dialog). The parent keeps it above the main window, the fixed size
// keeps it from being resized.
Form2::Form2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setModal(false);
  // The width is the outer width less a usual frame; the height holds the
  // confirm button whole with a margin below it, since an outer height of
  // 2400 twips would leave no room for its lower half.
  setFixedSize(px(4365) - 8, px(1800 + 495 + 120));
  move(px(3270), px(2850));

  caption_ = firstCaption();
  label1_ = new QLabel(this);
  label1_->setGeometry(px(120), px(120), px(4095), px(255));
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setFont(dialogFont(kFontMaruFixed, 12));
  label1_->setAutoFillBackground(true);
  label1_->setStyleSheet("color: #ff0000; background: #ffffff;");

  auto* frame2 = new QGroupBox(this);
  frame2->setGeometry(px(240), px(480), px(3855), px(1215));
  frame2->setFont(dialogFont(kFontMaruFixed, 12));
  frame2->setStyleSheet("QGroupBox { color: #000000; background: #ffffff; }");

  text1_ = new QLineEdit(frame2);
  text1_->setGeometry(px(120), px(360), px(3615), px(735));
  text1_->setFont(dialogFont(kFontPop, 24));
  text1_->setStyleSheet("background: #ffc0c0;");

  command1_ = new QPushButton(this);
  command1_->setGeometry(px(840), px(1800), px(2895), px(495));
  command1_->setFont(dialogFont(kFontMaruFixed, 15.75));
  command1_->setStyleSheet("background: #ffc0c0;");
  command1_->setAutoDefault(false);
  command1_->setDefault(false);
  connect(command1_, &QPushButton::clicked, this, [this] {
    if (onConfirm) onConfirm(text1_->text());
  });
  onLanguageChange(*this, [this, frame2] {
    setWindowTitle(tr("名前をいれてね"));
    label1_->setText(shownGameText(caption_.toStdString()));
    frame2->setTitle(tr("名前をいれてね"));
    command1_->setText(tr("設定"));
  });
}

QString Form2::firstCaption() { return GameText::tr("ポルタン！ベスト１０に入ったよ！").japanese; }

void Form2::open(const QString& rankMessage) {
  caption_ = rankMessage;
  label1_->setText(shownGameText(rankMessage.toStdString()));
  show();
  text1_->clear();
  text1_->setFocus();
  activateWindow();
}

QString Form2::label1Caption() const { return caption_; }

void Form2::typeAndConfirm(const QString& name) {
  text1_->setText(name);
  command1_->click();
}

// Escape would reject a QDialog and Enter would press a default button; the
// dialog has neither. Enter on the focused button presses it, as Space does,
// the way a focused button works on every desktop; Enter in the name field
// does nothing.
void Form2::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (focusWidget() == command1_ && !event->isAutoRepeat()) command1_->click();
      event->accept();
      return;
    case Qt::Key_Escape: event->ignore(); return;
    default: QDialog::keyPressEvent(event);
  }
}

void Form2::closeEvent(QCloseEvent* event) { event->ignore(); }
