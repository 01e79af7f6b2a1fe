#pragma once
// The main window `Form1`: it shows the frame, owns the menu bar with the
// marks of its items, the frame timer `Timer1` and the music timer `Timer2`,
// and turns Qt's key, gamepad and menu events into the game's input. Those
// are the ports of the game it answers itself; the name dialog, the sound
// and the session's date are collaborators of their own. Its tick applies
// the demo's events that its DemoDriver hands it as a player's own, and runs
// the game on screen, its recording and the watching of replays through its
// SessionReplays.

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/game.h"
#include "core/game_text.h"
#include "core/host.h"
#include "core/random.h"
#include "duel/match_run.h"
#include "harness/demo_driver.h"
#include "platform/fixed_date.h"
#include "platform/plain_host.h"
#include "platform/qt_canvas.h"
#include "platform/qt_key_feed.h"
#include "platform/qt_pad_keys.h"
#include "platform/sdl_gamepad.h"
#include "records/qt_name_dialog.h"
#include "records/qt_window_geometry.h"
#include "records/versus_tally.h"
#include "records/window_snapshot.h"
#include "replays/match_replay_file.h"
#include "replays/session_replays.h"
#include "shell/qt_tick_clock.h"
#include "shell/sdl_game_sound.h"

class QAction;
class ControlsMenu;
class GameMenu;
class Sitting;
class SecondWellHost;
class RecordMenu;
class QtFrameView;
class ReplayMark;
class SettingsFile;
class ViewMenu;

class Form1 : public QMainWindow, public MenuMarks, public Screen, public FatalBox {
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

  // The game's ports the window answers itself.
  void setPauseItem(std::string_view caption, bool visible) override;
  bool bgmChecked() const override;
  void setBgmChecked(bool on) override;
  bool soundChecked() const override;
  void setSoundChecked(bool on) override;
  void presentFrame() override;
  [[noreturn]] void fatal(std::string_view message) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Beyond any screen's side; what the window and its view allocate stays
  // bounded whatever size a demo asks for.
  static constexpr int kMaxWindowSide = 8192;

  // The menus: qt_form1_menus.cpp.
  void buildMenus();
  void buildViewAndHelpMenus();
  void buildRecordMenu();
  void buildMenuKeys();
  void connectGamepad();
  bool windowUp();
  bool playing() const;
  void pauseForHelp();
  void saveEntryReplay(int rank);

  void buildView();
  bool restoreRecords();
  bool saveRecords();
  void reportSettingsFault(const std::string& why);
  void showReplayFailure(const std::string& error);
  void showMessage(const QString& text);
  void showWhileTicking(const QString& text);
  std::string dataPath() const;
  void tick();
  int quietAhead();
  void apply(const DemoEvent& event);
  void clickMenu(MenuClick click);
  WindowView windowView() const;
  void endRun();
  void confirmName(const QString& name);
  void shutdown();
  Game& activeGame();
  Ports ports() { return Ports(*this, timer2_, nameDialog_, sound_, *this, date_, *this); }
  void watchEntry(int rank);
  void watchFile(const std::string& path);
  bool watchStartupReplay(const std::string& path);
  enum class ReplayEnd { ByViewer, PlayedOut };
  void endReplay(ReplayEnd how);
  bool replayTakesKey(Key key);

  // A match in the window: qt_form1_versus.cpp.
  void buildGameMenu();
  void playModeChosen(PlayMode mode);
  bool secondPlayerKey(const QKeyEvent& event);
  bool twoPlayers() const;
  bool startChosenMatch();
  void startSitting(VersusKind kind, long seed, FixedDate& date);
  void watchMatch(const MatchReplay& replay, const std::string& path);
  bool watchingMatch() const;
  bool watchingAny() const;
  void keepFinishedRound();
  void sayIfNotAsRecorded();
  void saveMatchReplay(const std::string& path);
  void saveMatchFromMenu();
  bool matchTick();
  MatchInput takeMatchInput();
  void roundOver();
  void endSitting();
  void widenForMatch();
  void narrowAfterMatch();
  long nextMatchSeed();
  const WindowGeometry& geometryToSave() const;

  Harness& harness_;
  QString programDir_;
  QString dataDir_;
  QtWindowGeometry geometry_{*this};
  GameSound sound_{programDir_.toStdString(), harness_, demo_};
  NameDialog nameDialog_{*this};
  FixedDate date_;
  LcgRandom random_;
  QtKeyFeed keyFeed_;
  SdlGamepad gamepad_;
  bool windowUp_ = false;  // the window has been on the screen
  // Player two's keys, taken only for a match of two players.
  QtKeyFeed secondFeed_;
  std::vector<GameClick> matchClicks_;  // for the match's next tick
  std::unique_ptr<SecondWellHost> secondWellHost_;
  std::unique_ptr<Sitting> sitting_;  // a match and its result on screen
  PlainHost matchScreen_;  // the games of a match present nothing: the window presents the match's frame
  // The window's size before a match widened it, and what the data file
  // gets meanwhile.
  std::optional<WindowSnapshot> beforeMatch_;
  QSize beforeMatchSize_;
  std::optional<long> matchSeed_;  // the next sitting's; none before the first
  std::optional<MatchReplay> lastRound_;  // the round finished last, for リプレイを保存
  FixedDate watchedDate_;  // a watched match replay's
  long watchedEnd_ = 0;    // and the tick its round ended on
  GameMenu* gameMenu_ = nullptr;
  PlayMode playMode_;
  std::unique_ptr<QtPadKeys> padKeys_;
  std::unique_ptr<SettingsFile> settings_;  // none under a demo
  std::unique_ptr<QtCanvas> canvas_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<SessionReplays> replays_;
  Timer2 timer2_;
  DemoDriver demo_{harness_, timer2_, [this] { return windowView(); }};
  QtFrameView* view_ = nullptr;
  ViewMenu* viewMenu_ = nullptr;
  ControlsMenu* controlsMenu_ = nullptr;
  QAction* bgm_ = nullptr;
  QAction* soundItem_ = nullptr;
  QAction* pause_ = nullptr;
  std::string pauseCaption_;  // in Japanese
  std::optional<std::pair<std::string, bool>> pauseShown_;  // the caption and visibility set last
  RecordMenu* recordMenu_ = nullptr;
  ReplayMark* replayMark_ = nullptr;
  QtTickClock timer1_{[this] { tick(); }, [this] { return quietAhead(); }};
  bool liveScreenTicked_ = false;  // the tick run last was the live game's title or ranking
  QTimer timer2Clock_;  // Timer2's time when no demo counts it
};
