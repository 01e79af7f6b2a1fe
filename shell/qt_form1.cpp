#include "shell/qt_form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "platform/qt_frame_view.h"
#include "platform/qt_language.h"
#include "platform/qt_replay_mark.h"
#include "records/data_file.h"
#include "records/settings_file.h"
#include "records/top_ten.h"
#include "replays/replay_store.h"
#include "duel/second_well_host.h"
#include "duel/sitting.h"
#include "game/quiet_ticks.h"
#include "shell/match_dump.h"
#include "menus/qt_controls_menu.h"
#include "menus/qt_view_menu.h"
#include "sound/sound.h"

namespace {

// The window's first place and outer size, given in twips (15 to a pixel).
constexpr int kLeft = 3510 / 15;
constexpr int kTop = 3180 / 15;
constexpr int kOuterWidth = 5145 / 15;
constexpr int kOuterHeight = 5070 / 15;

}  // namespace

Form1::Form1(Harness& harness, QString programDir, QString dataDir)
    : harness_(harness), programDir_(std::move(programDir)), dataDir_(std::move(dataDir)) {
  // The title comes first: a settings file that cannot be read is told in a
  // box of that title while the menus are made.
  onLanguageChange(*this, [this] { setWindowTitle(tr("れっぽら  ポルタン")); });
  pauseCaption_ = GameText::tr("おやすみ").japanese;
  buildMenus();
  onLanguageChange(*this, [this] { pause_->setText(shownGameText(pauseCaption_)); });
  buildMenuKeys();
  connectGamepad();
  nameDialog_.onConfirm = [this](const QString& name) { confirmName(name); };
  keyFeed_.takesPress = [this](Key key) { return replayTakesKey(key); };
  keyFeed_.onChange = [this](Key key, bool down) { demo_.recordKey(key, down); };
  secondFeed_.setControls(defaultControls(Player::Two));
  secondFeed_.onChange = [this](Key key, bool down) { demo_.recordKey(key, down, Player::Two); };
  timer2Clock_.setInterval(Timer2::kPeriodMs);
  connect(&timer2Clock_, &QTimer::timeout, this, [this] {
    timer1_.catchUp();
    restartMusicTick(activeGame());
  });
  if (!harness_.playsDemo()) timer2_.useClock([this](bool on) { on ? timer2Clock_.start() : timer2Clock_.stop(); });
}

Form1::~Form1() = default;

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
  game_ = std::make_unique<Game>(ports(), random_, *canvas_);
  replays_ = std::make_unique<SessionReplays>(*game_, random_, ports(), *canvas_, replayFolder(dataPath()));
  buildView();
  buildViewAndHelpMenus();
  buildRecordMenu();
  buildGameMenu();
  if (!restoreRecords()) return false;
  showReplayFailure(replays_->settlePending());
  game_->s.bufW = bufW;
  game_->s.bufH = bufH;

  date_.date = harness_.script().date.value_or(QDate::currentDate().toString("yy/MM/dd").toStdString());
  harness_.recordDate(date_.date);
  if (!harness_.options().replay.empty() && !watchStartupReplay(harness_.options().replay)) return false;
  if (harness_.timed()) {
    QTimer::singleShot(0, this, [this] { demo_.runTimed([this] { tick(); }); });
  } else {
    timer1_.start();
  }
  return true;
}

void Form1::buildView() {
  view_ = new QtFrameView(*canvas_, this);
  view_->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(view_);
  setMaximumSize(kMaxWindowSide, kMaxWindowSide);
  setFocusPolicy(Qt::StrongFocus);
  replayMark_ = new ReplayMark(*view_);
  geometry_.place(QPoint(kLeft, kTop), QSize(kOuterWidth, kOuterHeight));
}

// The top ten starts from its defaults; a data file that cannot be read is
// rewritten from what was read before the fault, and the game ends.
bool Form1::restoreRecords() {
  defaultRanking(game_->s);
  QDir::setCurrent(programDir_);
  if (!loadData(dataPath(), game_->s, geometry_)) return true;
  showMessage(tr("申し訳ありません。ポルタン.datファイルを修正いたします。 "));
  saveRecords();
  return false;
}

std::string Form1::dataPath() const { return QDir(dataDir_).filePath(kDataFileName).toStdString(); }

// A data file that cannot be written is reported; the game goes on without
// it, and the file on disk keeps its last good contents. Returns true when
// the file was saved.
bool Form1::saveRecords() {
  auto fault = saveData(dataPath(), game_->s, geometryToSave());
  if (!fault) return true;
  showWhileTicking(tr("ポルタン.datを保存できませんでした。") + "\n" + QString::fromStdString(fault->message));
  return false;
}

// A replay that cannot be kept is said so as the data file's failures are.
void Form1::showReplayFailure(const std::string& error) {
  if (!error.empty()) showWhileTicking(tr("リプレイを保存できませんでした。") + "\n" + QString::fromStdString(error));
}

// The game goes on with the settings it has; the player learns that they
// will not be kept, and why, without the start waiting on an answer.
void Form1::reportSettingsFault(const std::string& why) {
  std::fprintf(stderr, "reppora: %s\n", why.c_str());
  auto* box = new QMessageBox(QMessageBox::NoIcon, windowTitle(),
                              tr("設定をreppora.iniにのこせません。") + "\n" + QString::fromStdString(why), QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

// While the game ticks, a box of its own event loop would run ticks inside
// the handler that shows it; a non-modal box lets the game go on instead.
void Form1::showWhileTicking(const QString& text) {
  if (harness_.playsDemo() || !timer1_.running()) {
    showMessage(text);
    return;
  }
  auto* box = new QMessageBox(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

// A box's text also goes to standard error, for a player who started the
// game from a terminal and for a test; under a demo the box is answered at
// once.
void Form1::showMessage(const QString& text) {
  std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
  if (harness_.playsDemo()) return;
  QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, isVisible() ? this : nullptr);
  box.exec();
}

void Form1::clickMenu(MenuClick click) {
  // The pause item can be picked only while it is shown, that is during play.
  if (click.item == MenuItem::Pause && !pause_->isVisible()) return;
  demo_.record(click);
  if (std::optional<GameClick> game = gameClickOf(click.item)) {
    if (sitting_) matchClicks_.push_back(*game);
    else replays_->click(*game);
  }
  if (click.item == MenuItem::ColourAid) viewMenu_->toggleColourAid();
  if (click.item == MenuItem::Replay) watchEntry(click.rank);
}

void Form1::confirmName(const QString& name) {
  demo_.record(DemoEvent::Name, Key::Space, name.toStdString());
  ::confirmName(*game_, name.toStdString());
  // The replays move only with a saved top ten, which is what they match.
  showReplayFailure(replays_->storeEntry([this] { return saveRecords(); }));
}

// Under a demo the keyboard is not the game's input.
void Form1::keyPressEvent(QKeyEvent* event) {
  if (harness_.playsDemo() || !(keyFeed_.keyEvent(*event) || secondPlayerKey(*event))) QMainWindow::keyPressEvent(event);
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
  if (harness_.playsDemo() || !(keyFeed_.keyEvent(*event) || secondPlayerKey(*event))) QMainWindow::keyReleaseEvent(event);
}

void Form1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || isActiveWindow() || harness_.playsDemo()) return;
  keyFeed_.focusLost();
  secondFeed_.focusLost();
}

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (view_ && !harness_.playsDemo()) demo_.record(DemoEvent::Resize, Key::Space, {}, view_->width(), view_->height());
  if (watchingAny()) replayMark_->follow();
}

void Form1::closeEvent(QCloseEvent* event) {
  event->accept();
  if (demo_.ending() || !game_) return;
  demo_.record(DemoEvent::Close);
  shutdown();
}

// The Unload event: the music stops and the process ends; a game in
// progress is not recorded.
void Form1::shutdown() {
  if (sitting_) endSitting();
  replays_->applyWaitingClicks();
  stopMusic(activeGame());
  timer1_.stop();
  timer2Clock_.stop();
  saveRecords();
  endRun();
}

// The title and ranking screens hide the item on every tick; only a change
// reaches the menu bar.
void Form1::setPauseItem(std::string_view caption, bool visible) {
  if (pauseShown_ && pauseShown_->first == caption && pauseShown_->second == visible) return;
  pauseShown_.emplace(caption, visible);
  pauseCaption_ = caption;
  pause_->setText(shownGameText(caption));
  pause_->setVisible(visible);
}

bool Form1::bgmChecked() const { return bgm_->isChecked(); }
void Form1::setBgmChecked(bool on) { bgm_->setChecked(on); }
bool Form1::soundChecked() const { return soundItem_->isChecked(); }
void Form1::setSoundChecked(bool on) { soundItem_->setChecked(on); }

void Form1::presentFrame() {
  view_->present();
  // The mark shows over every frame of a watched replay, and only there.
  replayMark_->setVisible(watchingAny());
  if (watchingAny()) replayMark_->follow();
  std::string path = harness_.framePath(demo_.currentTick());
  if (!path.empty() && !canvas_->frame().save(QString::fromStdString(path))) harness_.frameNotSaved(path);
}

// No tick may run while the box is up, so both timers stop before it shows.
void Form1::fatal(std::string_view message) {
  timer1_.stop();
  timer2Clock_.stop();
  showMessage(shownGameText(message));
  std::fflush(nullptr);
  std::_Exit(1);
}

// Timer1's tick, and the timedemo's: the demo's events due before it, done
// as a player would do them, then the game on screen with the player's keys
// and clicks, the harness's checks, and the end of the run once it is over.
void Form1::tick() {
  if (demo_.ending()) return;
  if (!harness_.playsDemo() && windowUp()) gamepad_.poll();
  for (const DemoEvent& e : demo_.beginTick(activeGame())) {
    apply(e);
    if (demo_.ending()) return;
  }
  // The output opens once the window is up, before the game can make a
  // sound, rather than inside the first music command.
  if (demo_.currentTick() == 1) sound_.audio().ready();
  bool over = false;
  liveScreenTicked_ = false;
  if (sitting_ || startChosenMatch()) {
    over = matchTick();
  } else {
    liveScreenTicked_ = !replays_->watching() && (game_->s.mode == kTitle || game_->s.mode == kRanking);
    replays_->tick(keyFeed_.held(), date_.date);
    over = demo_.endTick(activeGame().s, replays_->activeDraws());
  }
  if (replays_->watchedToEnd()) endReplay(ReplayEnd::PlayedOut);
  if (harness_.timed()) QCoreApplication::processEvents();
  if (over) endRun();
}

// After a tick of the live game's title or ranking screen, the ticks that
// will show nothing new may pass unseen, as far as a demo lets them; a
// gamepad's buttons are read only by the ticks, so not while one is there.
int Form1::quietAhead() {
  if (!liveScreenTicked_ || sitting_ || replays_->watching() || demo_.ending()) return 0;
  if (!harness_.playsDemo() && gamepad_.connected() > 0) return 0;
  return demo_.quietTicksAllowed(quietTicksAhead(game_->s, keyFeed_.held()));
}

// The gamepad, and SDL's library with it, starts once the window has been on
// the screen, so that the first window never waits for them.
bool Form1::windowUp() {
  windowUp_ = windowUp_ || (windowHandle() && windowHandle()->isExposed());
  return windowUp_;
}

void Form1::apply(const DemoEvent& e) {
  switch (e.kind) {
    case DemoEvent::Down:
    case DemoEvent::Up:
      if (e.player == Player::One) keyFeed_.set(e.key, e.kind == DemoEvent::Down, KeySource::Keyboard);
      else if (twoPlayers()) secondFeed_.set(e.key, e.kind == DemoEvent::Down, KeySource::Keyboard);
      break;
    case DemoEvent::Menu: clickMenu(e.menu); break;
    case DemoEvent::Name:
      if (!nameDialog_.typeAndConfirm(e.text)) std::fprintf(stderr, "demo: tick %ld: no name dialog to type into\n", e.tick);
      break;
    case DemoEvent::Resize: resize(e.width, e.height + menuBar()->height()); break;
    case DemoEvent::Close: close(); break;
    case DemoEvent::End: break;
  }
}

// The end of a run, by the demo's end or by closing the window: the event
// loop's exit, with 2 when the harness failed.
void Form1::endRun() {
  if (demo_.ending()) return;
  timer1_.stop();
  if (sitting_) {
    QCoreApplication::exit(demo_.end(sittingDump(*sitting_, demo_.ticks())));
    return;
  }
  QCoreApplication::exit(demo_.end(activeGame().s, replays_->activeDraws()));
}

WindowView Form1::windowView() const {
  WindowView w;
  w.pauseCaption = pauseCaption_;
  w.pauseVisible = pause_->isVisible();
  w.bgmChecked = bgm_->isChecked();
  w.soundChecked = soundItem_->isChecked();
  w.timer2Enabled = timer2_.enabled();
  w.form2Visible = nameDialog_.nameEntryVisible();
  w.label1Caption = nameDialog_.label1Caption();
  return w;
}

// No replay is watched while a match is on screen.
void Form1::watchEntry(int rank) {
  if (sitting_) return;
  std::optional<Replay> replay = replays_->entry(rank);
  if (!replay) {
    showMessage(tr("%1位の記録にはリプレイがありません。").arg(rank + 1));
    return;
  }
  replays_->watch(std::move(*replay));
}

void Form1::watchFile(const std::string& path) {
  if (sitting_) return;
  if (isMatchReplayFile(path)) {
    MatchReplayParse match = readMatchReplayFile(path);
    if (!match.ok()) {
      showMessage(tr("このリプレイは見られません。") + "\n" + QString::fromStdString(path + ": " + match.error));
      return;
    }
    watchMatch(match.replay, path);
    return;
  }
  ReplayLoad load = readReplayFile(path);
  if (!load.ok()) {
    showMessage(tr("このリプレイは見られません。") + "\n" + QString::fromStdString(path + ": " + load.error));
    return;
  }
  replays_->watch(std::move(load.replay));
}

// A file named on the command line that cannot be watched ends the game
// before it shows anything, with the reason on one line.
bool Form1::watchStartupReplay(const std::string& path) {
  if (isMatchReplayFile(path)) {
    watchFile(path);
    return true;
  }
  ReplayLoad load = readReplayFile(path);
  if (!load.ok()) {
    std::fprintf(stderr, "reppora: %s: %s\n", path.c_str(), load.error.c_str());
    return false;
  }
  replays_->watch(std::move(load.replay));
  return true;
}

// The one way a replay ends. The viewer's ending is recorded as the turn
// key's press that a demo ends it with. A replay that played out
// differently from its record is said so once it is over; the box waits for
// the tick to end.
void Form1::endReplay(ReplayEnd how) {
  if (how == ReplayEnd::ByViewer) demo_.record(DemoEvent::Down, Key::Space);
  if (watchingMatch()) {
    endSitting();
    return;
  }
  const bool differed = replays_->endWatching();
  if (how != ReplayEnd::PlayedOut || !differed) return;
  QTimer::singleShot(0, this, [this] { showMessage(tr("このリプレイは記録どおりに再生できませんでした。")); });
}

// While a replay runs, a game key from the keyboard, a gamepad or a demo is
// the viewer's: the turn key ends the replay, as Escape does, and the others
// do nothing. Returns true when the key was the replay's.
bool Form1::replayTakesKey(Key key) {
  if (!watchingAny()) return false;
  if (key == Key::Space) endReplay(ReplayEnd::ByViewer);
  return true;
}
