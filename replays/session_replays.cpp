/*
 * Sends each tick to the live game, which is recorded, or to the replay being watched; a set
 * player_ makes the choice, and the live game stands still meanwhile. Clicks wait in clicks_ for
 * the next tick, or are applied at once before the active game changes. Finished recordings are
 * stored with the top ten, and index_ is told of them.
 */
#include "replays/session_replays.h"

#include <cstdio>
#include <utility>

#include "core/random.h"
#include "game/tick.h"
#include "replays/replay_insert.h"
#include "replays/replay_store.h"
#include "sound/sound.h"

SessionReplays::SessionReplays(Game& live, const LcgRandom& random, Ports window, Canvas& canvas,
                               std::filesystem::path folder)
    : live_(live), random_(random), window_(window), canvas_(canvas), folder_(std::move(folder)) {}

SessionReplays::~SessionReplays() = default;

void SessionReplays::tick(const HeldKeys& keys, const std::string& date) {
  // The exchange empties the queue, so a click is used once.
  TickInput input{keys, std::exchange(clicks_, {})};
  if (player_) {
    player_->tick(input.clicks);
    return;
  }
  // The recorder needs the state and the draw count as they are before runTick changes them.
  recorder_.beforeTick(live_.s, input, random_.draws(), date);
  runTick(live_, input);
  recorder_.afterTick(live_.s, {window_.marks.bgmChecked(), window_.marks.soundChecked()});
}

void SessionReplays::applyWaitingClicks() {
  for (GameClick click : std::exchange(clicks_, {})) applyClick(activeGame(), click);
}

Game& SessionReplays::activeGame() { return player_ ? player_->game() : live_; }
long SessionReplays::activeDraws() const { return player_ ? player_->draws() : random_.draws(); }

std::string SessionReplays::storeEntry(const std::function<bool()>& saveTable) {
  const Replay* finished = recorder_.finished();
  const GameState& s = live_.s;
  // With no finished recording of this score the table is still saved, just without a replay.
  if (!finished || finished->score != s.score) {
    saveTable();
    return "";
  }
  Replay entry = *finished;
  entry.name = s.hiName[s.newRank];
  // An empty error also comes back when the save failed, so the result of saveTable is caught
  // here.
  bool saved = false;
  std::string error = storeEntryReplay(folder_, s.newRank, entry, s, [&] { return saved = saveTable(); });
  if (error.empty()) {
    // Without the save the files stay as they were.
    if (saved) index_.wrote(s.newRank, entry);
    return "";
  }
  std::fprintf(stderr, "reppora: replay of rank %d: %s\n", s.newRank + 1, error.c_str());
  return error;
}

std::string SessionReplays::settlePending() {
  // Settling may rename files, so it comes before the index starts reading them on its thread.
  std::string error = settlePendingInsert(folder_, live_.s);
  index_.readAll();
  if (!error.empty()) std::fprintf(stderr, "reppora: replays: %s\n", error.c_str());
  return error;
}

std::optional<Replay> SessionReplays::entry(int rank) const { return entryReplay(folder_, rank, live_.s); }

bool SessionReplays::hasEntry(int rank) {
  // The range is checked first because rank indexes the tables.
  return rank >= 0 && rank < kRanks && index_.holds(rank, live_.s.hiScore[rank], live_.s.hiName[rank]);
}

bool SessionReplays::canWatch() const {
  if (player_) return true;
  return live_.s.mode == kTitle || live_.s.mode == kRanking;
}

// The music-restart timer is switched off first, so that the replay's game
// start begins its period afresh, as a game started from the title does.
bool SessionReplays::watch(Replay replay) {
  if (!canWatch()) {
    std::fprintf(stderr, "reppora: a replay can be watched only on the title and ranking screens\n");
    return false;
  }
  // Waiting clicks belong to the game active until now, so they are applied before the switch.
  applyWaitingClicks();
  // Ending the old replay puts the viewer's switches back on the marks, so the lines below note
  // those and not the old replay's.
  if (player_) endWatching();
  window_.musicTimer.setTimer2Enabled(false);
  // Must come before the player is built, since its constructor sets the marks to the recorded
  // switches.
  if (replay.switches) viewerSwitches_ = ReplaySwitches{window_.marks.bgmChecked(), window_.marks.soundChecked()};
  player_ = std::make_unique<ReplayPlayer>(std::move(replay), live_.s, window_, canvas_);
  return true;
}

// Needs a player_ to be set. Returns whether the replay ended differently from its recording.
bool SessionReplays::endWatching() {
  applyWaitingClicks();
  if (player_->state().mode == kPlay) stopMusic(player_->game());
  // Read before reset() destroys the player.
  bool diverged = player_->diverged();
  player_.reset();
  if (viewerSwitches_) {
    window_.marks.setBgmChecked(viewerSwitches_->bgm);
    window_.marks.setSoundChecked(viewerSwitches_->sound);
    viewerSwitches_.reset();
  }
  // The live game restarts at the title's first frame, even when watching began on the ranking
  // screen.
  live_.s.mode = kTitle;
  live_.s.frameCount = 0;
  return diverged;
}
