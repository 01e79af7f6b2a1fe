// The main window's side of replays: the live game recorded tick by tick,
// a top-ten entry's replay stored at the confirm of its name, and watching a
// replay on a game of its own while the live session waits on the title or
// ranking screen, to which it returns at the title.

#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <cstdio>
#include <fstream>

#include "platform/frame_fit.h"
#include "platform/qt_frame_view.h"
#include "records/replay_store.h"
#include "shell/qt_form1.h"
#include "shell/qt_record_menu.h"
#include "shell/qt_replay_file_dialog.h"
#include "shell/tick.h"
#include "sound/sound.h"

namespace {

// Where the mark sits on the 300 x 240 frame: bottom right, beside the next box.
constexpr int kMarkX = 246, kMarkY = 226, kMarkW = 50, kMarkH = 13;

}  // namespace

void Form1::buildRecordMenu() {
  recordMenu_ = new RecordMenu(*menuBar(), pause_);
  recordMenu_->entries = [this] {
    std::vector<RecordEntry> list;
    std::filesystem::path folder = replayFolder(dataPath());
    for (int rank = 0; rank < kRanks; ++rank) {
      const GameState& s = game_->s;
      list.push_back({QString::fromStdString(s.hiName[rank]), s.hiScore[rank],
                      entryReplay(folder, rank, s).has_value()});
    }
    return list;
  };
  recordMenu_->canWatch = [this] { return canWatch(); };
  recordMenu_->onWatch = [this](int rank) { clickMenu("replay " + std::to_string(rank + 1)); };
  recordMenu_->onSave = [this](int rank) { saveEntryReplay(rank); };
  recordMenu_->onWatchFile = [this] {
    QString file = askReplayFileToOpen(this);
    if (!file.isEmpty()) watchFile(file.toStdString());
  };
  buildReplayControls();
}

void Form1::buildReplayControls() {
  // Escape reaches the window as a shortcut rather than as a key press; it
  // is the replay's only while one runs.
  replayEscape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  replayEscape_->setEnabled(false);
  connect(replayEscape_, &QShortcut::activated, this, [this] { replayKeyPress(Qt::Key_Escape); });
  replayMark_ = new QLabel("リプレイ", view_);
  replayMark_->setAlignment(Qt::AlignCenter);
  replayMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
  replayMark_->setStyleSheet("background: rgba(208, 32, 64, 200); color: white; font-weight: bold;");
  replayMark_->hide();
}

void Form1::runGameTick() {
  if (replay_) {
    replay_->tick();
    return;
  }
  recorder_.beforeTick(game_->s, keys_, random_.draws(), date_);
  runTick(*game_);
  recorder_.afterTick(game_->s);
}

Game& Form1::activeGame() { return replay_ ? replay_->game() : *game_; }
long Form1::activeDraws() const { return replay_ ? replay_->draws() : random_.draws(); }

// A replay is watched instead of the title or ranking screen, never in the
// middle of a game or its game-over screen.
bool Form1::canWatch() const {
  if (replay_) return true;
  return game_->s.mode == kTitle || game_->s.mode == kRanking;
}

void Form1::watchEntry(int rank) {
  std::optional<Replay> replay = entryReplay(replayFolder(dataPath()), rank, game_->s);
  if (!replay) {
    showMessage(QString("%1位の記録にはリプレイがありません。").arg(rank + 1));
    return;
  }
  watchReplay(std::move(*replay));
}

void Form1::watchFile(const std::string& path) {
  ReplayLoad load = readReplayFile(path);
  if (!load.ok()) {
    showMessage(QString::fromStdString("このリプレイは見られません。\n" + path + ": " + load.error));
    return;
  }
  watchReplay(std::move(load.replay));
}

// The music-restart timer is switched off first, so that the replay's game
// start begins its period afresh, as a game started from the title does.
void Form1::watchReplay(Replay replay) {
  if (!canWatch()) {
    std::fprintf(stderr, "reppora: a replay can be watched only on the title and ranking screens\n");
    return;
  }
  if (replay_) endReplay();
  setTimer2Enabled(false);
  replay_ = std::make_unique<ReplayPlayer>(std::move(replay), game_->s, *this, *canvas_);
  placeReplayMark();
  replayMark_->show();
  replayEscape_->setEnabled(true);
}

// The live session goes on at the title, as it would after a ranking.
void Form1::endReplay() {
  if (replay_->state().mode == kPlay) stopMusic(replay_->game());
  replay_.reset();
  replayMark_->hide();
  replayEscape_->setEnabled(false);
  game_->s.mode = kTitle;
  game_->s.frameCount = 0;
}

// The mark follows the picture wherever the view places it; it is set only
// when the picture moved.
// A replay that played out differently from its record is said so once it
// is over; the box waits for the tick to end.
void Form1::finishReplay() {
  bool diverged = replay_->diverged();
  endReplay();
  if (!diverged) return;
  QTimer::singleShot(0, this, [this] { showMessage("このリプレイは記録どおりに再生できませんでした。"); });
}

void Form1::placeReplayMark() {
  double ratio = view_->devicePixelRatioF();
  QSize device = view_->size() * ratio;
  FrameRect r = fitFrame(device.width(), device.height(), view_->fit());
  double sx = r.w / ratio / 300.0;
  double sy = r.h / ratio / 240.0;
  QRect place(static_cast<int>(r.x / ratio + kMarkX * sx), static_cast<int>(r.y / ratio + kMarkY * sy),
              static_cast<int>(kMarkW * sx + 0.5), static_cast<int>(kMarkH * sy + 0.5));
  if (place == replayMark_->geometry()) return;
  replayMark_->setGeometry(place);
  QFont font = replayMark_->font();
  font.setPixelSize(std::max(6, static_cast<int>(9 * sy)));
  replayMark_->setFont(font);
}

// A game that entered the top ten keeps its replay under its new rank.
void Form1::storeReplay() {
  const Replay* finished = recorder_.finished();
  const GameState& s = game_->s;
  if (!finished || finished->score != s.score) return;
  Replay entry = *finished;
  entry.name = s.hiName[s.newRank];
  std::string error = insertReplay(replayFolder(dataPath()), s.newRank, entry);
  if (!error.empty()) std::fprintf(stderr, "reppora: replay of rank %d: %s\n", s.newRank + 1, error.c_str());
}

void Form1::saveEntryReplay(int rank) {
  std::optional<Replay> replay = entryReplay(replayFolder(dataPath()), rank, game_->s);
  if (!replay) {
    showMessage(QString("%1位の記録にはリプレイがありません。").arg(rank + 1));
    return;
  }
  std::string text = formatReplay(*replay);
  QString file = askReplayFileToSave(this, QString("reppora-replay-%1.txt").arg(replay->score));
  if (file.isEmpty()) return;
  std::ofstream out(file.toStdString(), std::ios::binary | std::ios::trunc);
  if (!(out << text) || !out.flush()) showMessage("リプレイを保存できませんでした。\n" + file);
}

// Space or Escape ends a replay; the other keys do nothing meanwhile. Returns
// true when the key press was the replay's.
bool Form1::replayKeyPress(int qtKey) {
  if (!replay_) return false;
  if (qtKey == Qt::Key_Space || qtKey == Qt::Key_Escape) {
    recordEvent(DemoEvent::Down, Key::Space);
    endReplay();
  }
  return qtKey == Qt::Key_Space || qtKey == Qt::Key_Escape || qtKey == Qt::Key_Left || qtKey == Qt::Key_Right ||
         qtKey == Qt::Key_Down;
}
