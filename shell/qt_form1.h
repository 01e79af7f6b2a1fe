#pragma once
// The main window `Form1`: the menu bar, the frame timer `Timer1`, the music
// timer `Timer2`, the key state, and the game it runs. It is the game's Host,
// and it plays, records and dumps demos through the harness.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "core/game.h"
#include "core/host.h"
#include "core/random.h"
#include "platform/key_state.h"
#include "platform/qt_canvas.h"
#include "platform/qt_key_feed.h"
#include "platform/sdl_gamepad.h"
#include "shell/game_recorder.h"
#include "shell/harness.h"
#include "shell/replay_player.h"
#include "shell/qt_window_geometry.h"
#include "sound/sdl_audio.h"

class QAction;
class QLabel;
class QShortcut;
class RecordMenu;
class QtFrameView;
class Form2;
class ViewMenu;

class Form1 : public QMainWindow, public Host {
  Q_OBJECT

 public:
  // programDir holds the pictures and sounds, dataDir the data file.
  Form1(Harness& harness, QString programDir, QString dataDir);
  ~Form1() override;

  // The Load event: takes the pictures read from programDir, restores the
  // top ten and the window from the data file, sizes the canvas and starts
  // the tick. False when the game cannot start; the failure has shown its
  // message then.
  bool start(const PictureFiles& pictures);

  // Host
  bool keyDown(Key key) override;
  void setPauseItem(std::string_view caption, bool visible) override;
  bool bgmChecked() const override;
  void setBgmChecked(bool on) override;
  bool soundChecked() const override;
  void setSoundChecked(bool on) override;
  void setTimer2Enabled(bool on) override;
  void showNameEntry(std::string_view rankMessage) override;
  bool nameEntryVisible() const override;
  void hideNameEntry() override;
  void sendMusicCommand(std::string_view command) override;
  void playSoundFile(std::string_view file) override;
  void presentFrame() override;
  std::string shortDate() override;
  [[noreturn]] void fatal(std::string_view message) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  static constexpr int kTickMs = 16;             // Timer1
  static constexpr int kMusicRestartMs = 17000;  // Timer2
  // Beyond any screen's side; what the window and its view allocate stays
  // bounded whatever size a demo asks for.
  static constexpr int kMaxWindowSide = 8192;

  void buildMenus();
  void buildView();
  Form2& nameEntry();
  void buildViewAndHelpMenus();
  void buildMenuKeys();
  void connectGamepad();
  void pauseForHelp();
  bool restoreRecords();
  bool saveRecords();
  void showMessage(const QString& text);
  std::string dataPath() const;
  void timer1Tick();
  void runOneTick();
  void runTimedemo();
  void advanceDemoTimer2();
  void applyEvent(const DemoEvent& event);
  void clickMenu(const std::string& item);
  void confirmName(const QString& name);
  void endDemo();
  void shutdown();
  void recordEvent(DemoEvent::Kind kind, Key key = Key::Space, std::string text = {});
  WindowView windowView() const;

  // Replays: qt_form1_replay.cpp.
  void buildRecordMenu();
  void buildReplayControls();
  void runGameTick();
  Game& activeGame();
  long activeDraws() const;
  bool canWatch() const;
  void watchEntry(int rank);
  void watchFile(const std::string& path);
  bool watchStartupReplay(const std::string& path);
  void watchReplay(Replay replay);
  void endReplay();
  void finishReplay();
  void placeReplayMark();
  void storeReplay();
  void saveEntryReplay(int rank);
  bool replayKeyPress(int qtKey);

  Harness& harness_;
  QString programDir_;
  QString dataDir_;
  QtWindowGeometry geometry_{*this};
  SdlAudio audio_{programDir_.toStdString()};
  LcgRandom random_;
  KeyState keys_;
  QtKeyFeed keyFeed_{keys_};
  SdlGamepad gamepad_;
  std::unique_ptr<QtCanvas> canvas_;
  std::unique_ptr<Game> game_;
  QtFrameView* view_ = nullptr;
  ViewMenu* viewMenu_ = nullptr;
  Form2* form2_ = nullptr;  // made when a name is first asked for
  QAction* bgm_ = nullptr;
  QAction* sound_ = nullptr;
  QAction* pause_ = nullptr;
  RecordMenu* recordMenu_ = nullptr;
  QLabel* replayMark_ = nullptr;
  QShortcut* replayEscape_ = nullptr;
  GameRecorder recorder_;
  std::unique_ptr<ReplayPlayer> replay_;  // the replay being watched
  QTimer timer1_;
  QTimer timer2_;
  long ticks_ = 0;        // ticks run since start-up
  long currentTick_ = 1;  // the tick running, or the next one between ticks
  bool timer2On_ = false;  // Timer2 as the game set it
  int demoTimer2Ms_ = 0;   // under a demo, Timer2 counts the ticks' time
  bool ending_ = false;
  std::string date_;
  QElapsedTimer timedClock_;
};
