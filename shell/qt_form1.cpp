#include "shell/qt_form1.h"

#include <QGuiApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "platform/qt_frame_view.h"
#include "platform/qt_window_manager_hints.h"
#include "records/data_file.h"
#include "records/qt_form2.h"
#include "records/top_ten.h"
#include "shell/qt_view_menu.h"
#include "shell/qt_volume_menu.h"
#include "shell/pause.h"
#include "shell/tick.h"
#include "sound/sound.h"

namespace {

// The window's first place and outer size, given in twips (15 to a pixel).
constexpr int kLeft = 3510 / 15;
constexpr int kTop = 3180 / 15;
constexpr int kOuterWidth = 5145 / 15;
constexpr int kOuterHeight = 5070 / 15;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

Form1::Form1(Harness& harness, QString programDir, QString dataDir)
    : harness_(harness), programDir_(std::move(programDir)), dataDir_(std::move(dataDir)) {
  setWindowTitle("れっぽら  ポルタン");
  buildMenus();
  buildMenuKeys();
  connectGamepad();
  keyFeed_.onChange = [this](Key key, bool down) { recordEvent(down ? DemoEvent::Down : DemoEvent::Up, key); };
  timer1_.setTimerType(Qt::PreciseTimer);
  timer1_.setInterval(kTickMs);
  connect(&timer1_, &QTimer::timeout, this, &Form1::timer1Tick);
  timer2_.setInterval(kMusicRestartMs);
  connect(&timer2_, &QTimer::timeout, this, [this] { restartMusicTick(activeGame()); });
}

Form1::~Form1() = default;

// Qt toggles a checkable item before it reports the click; the game's own
// handlers do the toggling, so the check mark is put back first.
void Form1::buildMenus() {
  QMenu* koukaon = menuBar()->addMenu("おんがく(&M)");
  bgm_ = koukaon->addAction("おんがく");
  sound_ = koukaon->addAction("音");
  for (QAction* item : {bgm_, sound_}) {
    item->setCheckable(true);
    item->setChecked(true);
  }
  connect(bgm_, &QAction::triggered, this, [this](bool now) {
    bgm_->setChecked(!now);
    clickMenu("bgm");
  });
  connect(sound_, &QAction::triggered, this, [this](bool now) {
    sound_->setChecked(!now);
    clickMenu("sound");
  });
  new VolumeMenu(*koukaon, audio_, harness_.playsDemo() ? QString() : userSettingsFile());
  pause_ = menuBar()->addAction("おやすみ");
  pause_->setVisible(false);
  connect(pause_, &QAction::triggered, this, [this] { clickMenu("pause"); });
}

bool Form1::start(const PictureFiles& pictures) {
  // The canvas is as large as the screen plus 8 pixels each way; only its
  // top-left 300 x 240 pixels are ever shown.
  QSize screen = QGuiApplication::primaryScreen()->size();
  auto bufW = static_cast<int16_t>(screen.width() + 8);
  auto bufH = static_cast<int16_t>(screen.height() + 8);
  canvas_ = std::make_unique<QtCanvas>(bufW, bufH);
  QString error = canvas_->usePictures(pictures);
  if (!error.isEmpty()) {
    showMessage(error);
    return false;
  }
  game_ = std::make_unique<Game>(*this, random_, *canvas_);
  buildView();
  buildViewAndHelpMenus();
  buildRecordMenu();
  if (!restoreRecords()) return false;
  game_->s.bufW = bufW;
  game_->s.bufH = bufH;

  date_ = harness_.script().date.value_or(QDate::currentDate().toString("yy/MM/dd").toStdString());
  harness_.recordDate(date_);
  if (!harness_.options().replay.empty()) watchFile(harness_.options().replay);
  if (harness_.timed()) {
    QTimer::singleShot(0, this, &Form1::runTimedemo);
  } else {
    timer1_.start();
  }
  return true;
}

void Form1::buildView() {
  view_ = new QtFrameView(*canvas_, this);
  view_->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(view_);
  setFocusPolicy(Qt::StrongFocus);
  geometry_.place(QPoint(kLeft, kTop), QSize(kOuterWidth, kOuterHeight));
}

// The top ten starts from its defaults; a data file that cannot be read is
// rewritten from what was read before the fault, and the game ends.
bool Form1::restoreRecords() {
  defaultRanking(game_->s);
  QDir::setCurrent(programDir_);
  if (!loadData(dataPath(), game_->s, geometry_)) return true;
  showMessage("申し訳ありません。ポルタン.datファイルを修正いたします。 ");
  saveRecords();
  return false;
}

std::string Form1::dataPath() const { return QDir(dataDir_).filePath(kDataFileName).toStdString(); }

// A data file that cannot be written is reported; the game goes on without
// it, and the file on disk keeps its last good contents.
void Form1::saveRecords() {
  auto fault = saveData(dataPath(), game_->s, viewMenu_->geometryToSave(geometry_));
  if (!fault) return;
  QString text = "ポルタン.datを保存できませんでした。\n" + QString::fromStdString(fault->message);
  if (harness_.playsDemo() || !timer1_.isActive()) {
    showMessage(text);
    return;
  }
  // While the game ticks, a box of its own event loop would run ticks
  // inside this handler; a non-modal box lets the game go on instead.
  auto* box = new QMessageBox(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

// Under a demo a box is answered at once and its text goes to standard
// error, so that a test can read it.
void Form1::showMessage(const QString& text) {
  if (harness_.playsDemo()) {
    std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, isVisible() ? this : nullptr);
  box.exec();
}

void Form1::clickMenu(const std::string& item) {
  if (item == "pause") {
    // The item can be picked only while it is shown, that is during play.
    if (!pause_->isVisible()) return;
    recordEvent(DemoEvent::Menu, Key::Space, item);
    recorder_.pauseClicked();
    clickPause(*game_);
    return;
  }
  recordEvent(DemoEvent::Menu, Key::Space, item);
  if (item == "aid") viewMenu_->toggleColourAid();
  if (item == "bgm") clickBgm(activeGame());
  if (item == "sound") clickSound(activeGame());
  if (item.starts_with("replay ")) watchEntry(std::stoi(item.substr(7)) - 1);
}

void Form1::confirmName(const QString& name) {
  recordEvent(DemoEvent::Name, Key::Space, name.toStdString());
  ::confirmName(*game_, name.toStdString());
  saveRecords();
  storeReplay();
}

// Under a demo the keyboard is not the game's input.
void Form1::keyPressEvent(QKeyEvent* event) {
  if (!harness_.playsDemo() && !event->isAutoRepeat() && replayKeyPress(event->key())) return;
  if (harness_.playsDemo() || !keyFeed_.keyEvent(*event)) QMainWindow::keyPressEvent(event);
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
  if (harness_.playsDemo() || !keyFeed_.keyEvent(*event)) QMainWindow::keyReleaseEvent(event);
}

void Form1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !harness_.playsDemo()) keyFeed_.focusLost();
}

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (view_ && !harness_.playsDemo()) recordEvent(DemoEvent::Resize);
  if (replay_) placeReplayMark();
}

void Form1::closeEvent(QCloseEvent* event) {
  event->accept();
  if (ending_ || !game_) return;
  recordEvent(DemoEvent::Close);
  shutdown();
}

// The Unload event: the music stops and the process ends; a game in
// progress is not recorded.
void Form1::shutdown() {
  stopMusic(activeGame());
  timer1_.stop();
  timer2_.stop();
  saveRecords();
  endDemo();
}

bool Form1::keyDown(Key key) { return keys_.isDown(key); }

void Form1::setPauseItem(std::string_view caption, bool visible) {
  pause_->setText(qs(caption));
  pause_->setVisible(visible);
}

bool Form1::bgmChecked() const { return bgm_->isChecked(); }
void Form1::setBgmChecked(bool on) { bgm_->setChecked(on); }
bool Form1::soundChecked() const { return sound_->isChecked(); }
void Form1::setSoundChecked(bool on) { sound_->setChecked(on); }

// Switching it on starts the 17 s period afresh, also when the timer still
// runs from an earlier game, so that a game's first restart always comes 17 s
// after its start.
void Form1::setTimer2Enabled(bool on) {
  timer2On_ = on;
  demoTimer2Ms_ = 0;
  if (!on) {
    timer2_.stop();
    return;
  }
  if (!harness_.playsDemo()) timer2_.start();
}

// Minimised, the dialog would take the main window with it while the
// game-over screen waits for a name. The hints go on before the dialog is
// mapped, and only once the main window is shown: making the dialog's native
// window earlier would make the main window's too, before its place is set.
void Form1::showNameEntry(std::string_view rankMessage) {
  Form2& dialog = nameEntry();
  hintTitleBarOnly(dialog);
  dialog.open(qs(rankMessage));
}
bool Form1::nameEntryVisible() const { return form2_ && form2_->isVisible(); }
void Form1::hideNameEntry() {
  if (form2_) form2_->hide();
}

// The dialog is made the first time a name is asked for: most runs never
// need it, and its fonts and style sheets would hold up the window's start.
Form2& Form1::nameEntry() {
  if (form2_) return *form2_;
  form2_ = new Form2(this);
  form2_->onConfirm = [this](const QString& name) { confirmName(name); };
  return *form2_;
}

void Form1::sendMusicCommand(std::string_view command) {
  harness_.logMusic(currentTick_, command);
  audio_.command(command);
}

void Form1::playSoundFile(std::string_view file) {
  harness_.logEffect(currentTick_, file);
  audio_.playWav(file);
}

void Form1::presentFrame() {
  view_->present();
  if (replay_) placeReplayMark();
  std::string path = harness_.framePath(currentTick_);
  if (!path.empty() && !canvas_->frame().save(QString::fromStdString(path))) harness_.frameNotSaved(path);
}

std::string Form1::shortDate() { return date_; }

// No tick may run while the box is up, so both timers stop before it shows.
void Form1::fatal(std::string_view message) {
  timer1_.stop();
  timer2_.stop();
  showMessage(qs(message));
  std::fflush(nullptr);
  std::_Exit(1);
}
