// The main window's matches: the ゲーム menu's choice, the title's start key
// starting a sitting of the chosen kind in place of the game alone, the
// players' keys for both wells, the result with the tally file, and the way
// back to the title.

#include <QMenuBar>
#include <chrono>
#include <filesystem>

#include "draw/versus_screen.h"
#include "duel/second_well_host.h"
#include "duel/sitting.h"
#include "platform/qt_frame_view.h"
#include "replays/qt_replay_file_dialog.h"
#include "shell/match_dump.h"
#include "shell/qt_form1.h"
#include "menus/qt_game_menu.h"
#include "menus/qt_view_menu.h"
#include "sound/sound.h"

namespace {

// A live match's first seed comes from the clock, below this many draws, so
// that dealing it takes no time worth seeing.
constexpr long kLiveSeeds = 1L << 20;

VersusCount& counted(VersusCount& count, Result result) {
  if (result == Result::LeftWins) ++count.wins;
  if (result == Result::RightWins) ++count.losses;
  if (result == Result::Draw) ++count.draws;
  return count;
}

}  // namespace

void Form1::buildGameMenu() {
  gameMenu_ = new GameMenu(*menuBar(), settings_.get());
  gameMenu_->onChange = [this](PlayMode mode) { playModeChosen(mode); };
  gameMenu_->restore(harness_.options().mode);
}

void Form1::playModeChosen(PlayMode mode) {
  playMode_ = mode;
  gamepad_.giveSecondToPlayerTwo(twoPlayers());
}

// A match of two players takes player two's keys; otherwise they are no
// game's and pass to the window.
bool Form1::twoPlayers() const {
  const std::optional<VersusKind> kind = sitting_ ? std::optional(sitting_->kind()) : playMode_.versus;
  return kind == VersusKind::TwoPlayers;
}

bool Form1::secondPlayerKey(const QKeyEvent& event) { return twoPlayers() && secondFeed_.keyEvent(event); }

Game& Form1::activeGame() {
  if (sitting_ && !sitting_->showsResult()) return sitting_->run().game(0);
  return replays_->activeGame();
}

const WindowGeometry& Form1::geometryToSave() const {
  return beforeMatch_ ? *beforeMatch_ : viewMenu_->geometryToSave(geometry_);
}

// On the title, with a match chosen, the start key starts the match instead
// of the game alone.
bool Form1::startChosenMatch() {
  if (!playMode_.versus || replays_->watching() || game_->s.mode != kTitle || !keyFeed_.isDown(Key::Space)) return false;
  startSitting(*playMode_.versus, nextMatchSeed(), date_);
  return true;
}

// Both wells' companions read `date`: the window's, or a watched replay's.
void Form1::startSitting(VersusKind kind, long seed, FixedDate& date) {
  widenForMatch();
  canvas_->setFrameSize({kVersusFrameWidth, kVersusFrameHeight});
  secondWellHost_ = std::make_unique<SecondWellHost>(*this, sound_, date.date);
  SecondWellHost& right = *secondWellHost_;
  const Ports left(*this, timer2_, nameDialog_, sound_, matchScreen_, date, *this);
  const Ports second(right, right, right, right, right, right, *this);
  sitting_ = std::make_unique<Sitting>(kind, seed, *canvas_, std::array<std::optional<Ports>, 2>{left, second});
  matchClicks_.clear();
  gamepad_.giveSecondToPlayerTwo(twoPlayers());
}

// A match replay of the window's kinds plays in the window as its round
// was played, in place of the title or ranking screen; one of two computers
// has no such kind and is watched headless.
void Form1::watchMatch(const MatchReplay& replay, const std::string& path) {
  if (sitting_ || !replays_->canWatch()) return;
  const std::optional<VersusKind> kind = windowKindOf(replay);
  if (!kind) {
    showMessage(tr("このリプレイは見られません。") + "\n" + QString::fromStdString(path) + ": " +
                tr("コンピュータどうしのたいせんは、ウィンドウでは見られません。"));
    return;
  }
  if (replays_->watching()) replays_->endWatching();
  watchedDate_.date = replay.date;
  watchedEnd_ = replay.endTick;
  startSitting(*kind, replay.seed, watchedDate_);
  sitting_->playBack(replay.changes);
}

// As a top-ten replay that plays out otherwise than its record is, once
// the tick is over.
void Form1::sayIfNotAsRecorded() {
  if (sitting_->run().ticks() == watchedEnd_) return;
  QTimer::singleShot(0, this, [this] { showMessage(tr("このリプレイは記録どおりに再生できませんでした。")); });
}

bool Form1::watchingMatch() const { return sitting_ && sitting_->watched(); }
bool Form1::watchingAny() const { return watchingMatch() || (replays_ && replays_->watching()); }

// The round just finished, as a match replay keeps it; under a demo with
// --save-replay it is written at once, as リプレイを保存 would write it.
void Form1::keepFinishedRound() {
  const MatchRun& run = sitting_->run();
  lastRound_ = MatchReplay{};
  lastRound_->mode = sitting_->kind() == VersusKind::TwoPlayers ? MatchMode::Two : MatchMode::Computer;
  lastRound_->levels = {Strength::Normal, rightContender(sitting_->kind()).computer.value_or(Strength::Normal)};
  lastRound_->seed = sitting_->seed();
  lastRound_->date = date_.date;
  lastRound_->changes = run.changes();
  lastRound_->endTick = run.ticks();
  if (!harness_.options().saveReplay.empty()) saveMatchReplay(harness_.options().saveReplay);
}

void Form1::saveMatchReplay(const std::string& path) {
  if (!lastRound_) return;
  const std::string error = writeMatchReplayFile(path, *lastRound_);
  if (error.empty()) return;
  showWhileTicking(tr("リプレイを保存できませんでした。") + "\n" + QString::fromStdString(path + ": " + error));
}

void Form1::saveMatchFromMenu() {
  if (!lastRound_) return;
  const QString file = askReplayFileToSave(this, QString("reppora-match-%1.txt").arg(lastRound_->seed));
  if (!file.isEmpty()) saveMatchReplay(file.toStdString());
}

long Form1::nextMatchSeed() {
  if (matchSeed_) return *matchSeed_;
  if (harness_.playsDemo()) return harness_.options().seed;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return 1 + std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % kLiveSeeds;
}

// One tick of the sitting, its checks and dump; true once the run is over.
bool Form1::matchTick() {
  const SittingStep step = sitting_->tick(takeMatchInput());
  if (step == SittingStep::RoundOver) roundOver();
  if (step != SittingStep::Finished) presentFrame();
  const MatchRun& run = sitting_->run();
  const bool over = demo_.endMatchTick(run.game(0).s, run.game(1).s, [this] { return sittingDump(*sitting_, demo_.ticks()); });
  if (step == SittingStep::Finished) endSitting();
  return over;
}

// The keys stay held from tick to tick; the clicks go with the tick. The
// computer's side takes no keys.
MatchInput Form1::takeMatchInput() {
  MatchInput input;
  input[0].keys = keyFeed_.held();
  input[0].clicks = std::exchange(matchClicks_, {});
  if (twoPlayers()) input[1].keys = secondFeed_.held();
  return input;
}

// The music stops with the round; the round joins the tally file, whose
// count for this kind the result screen shows. A tally file that is there
// but cannot be read is never written.
void Form1::roundOver() {
  stopMusic(sitting_->run().game(0));
  timer2_.setTimer2Enabled(false);
  if (sitting_->watched()) {
    sayIfNotAsRecorded();
    return;
  }
  keepFinishedRound();
  const std::filesystem::path path = std::filesystem::path(dataDir_.toStdString()) / kVersusTallyFileName;
  TallyLoad load = loadVersusTally(path);
  VersusCount& count = counted(load.tally.of(sitting_->kind()), sitting_->run().match().result());
  sitting_->showRecord(count);
  sitting_->draw();
  if (load.fault == TallyFault::Unread) {
    showWhileTicking(tr("たいせんの記録を読めないので、保存しません。") + "\n" +
                     QString::fromStdString(load.message));
    return;
  }
  const std::string error = saveVersusTally(path, load.tally);
  if (error.empty()) return;
  showWhileTicking(tr("たいせんの記録を保存できませんでした。") + "\n" + QString::fromStdString(error));
}

// Back to the title, which the live game has kept as it was.
void Form1::endSitting() {
  if (!sitting_->showsResult()) stopMusic(sitting_->run().game(0));
  timer2_.setTimer2Enabled(false);
  if (!sitting_->watched()) matchSeed_ = sitting_->seed() + 1;
  sitting_.reset();
  secondWellHost_.reset();
  matchClicks_.clear();
  setPauseItem("", false);
  canvas_->setFrameSize(kGameFrame);
  narrowAfterMatch();
  gamepad_.giveSecondToPlayerTwo(twoPlayers());
}

// A window of its own size is widened for a match, at the scale it shows
// the game at, and given back its size after; fullscreen, maximised and
// demo windows keep theirs. The data file keeps the size from before.
void Form1::widenForMatch() {
  if (isFullScreen() || isMaximized() || harness_.playsDemo()) return;
  beforeMatch_ = WindowSnapshot(geometry_);
  beforeMatchSize_ = size();
  const FrameSize game = kGameFrame;
  resize(view_->width() * kVersusFrameWidth / game.w,
         view_->height() * kVersusFrameHeight / game.h + menuBar()->height());
}

void Form1::narrowAfterMatch() {
  if (!beforeMatch_) return;
  resize(beforeMatchSize_);
  beforeMatch_.reset();
}
