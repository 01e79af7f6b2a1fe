#include "replays/game_recorder.h"

#include "core/game_state.h"
#include "platform/key_state.h"

namespace {

constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Down, Key::Space};
// Room for a long game's key changes, taken once at its start.
constexpr size_t kEventsReserved = 4096;

CarriedState carriedFrom(const GameState& s) {
  return {s.dropping, s.removed, s.matchOn, s.busy, s.moveRepeat, s.turnRepeat};
}

}  // namespace

void GameRecorder::beforeTick(const GameState& s, const KeyState& keys, ReplaySwitches switches, long draws,
                              const std::string& date) {
  modeBefore_ = s.mode;
  Keys now{};
  for (Key k : kKeys) now[static_cast<int>(k)] = keys.isDown(k);
  if (recording_) {
    ++gameTick_;
    noteKeys(now);
    return;
  }
  overScreen_ = overScreen_ && s.mode == kGameOver;
  if (overScreen_) ++gameTick_;
  if (s.mode != kTitle) return;
  start_.draws = draws;
  start_.date = date;
  start_.carried = carriedFrom(s);
  start_.switches = switches;
  start_.keys = now;
}

void GameRecorder::afterTick(const GameState& s) {
  if (!recording_ && modeBefore_ == kTitle && s.mode == kPlay) {
    startGame();
    return;
  }
  if (recording_ && modeBefore_ == kPlay && s.mode == kGameOver) {
    game_.endTick = gameTick_;
    game_.score = s.score;
    finished_ = std::move(game_);
    recording_ = false;
    overScreen_ = true;
  }
}

// A replay shows the game-over screen too, so the switches clicked there
// are kept with the finished game.
void GameRecorder::clicked(ReplayEvent::Kind item) {
  if (recording_) {
    game_.events.push_back({gameTick_ + 1, item, Key::Space});
    return;
  }
  if (overScreen_ && item != ReplayEvent::Pause) finished_->events.push_back({gameTick_ + 1, item, Key::Space});
}

// The title tick that started the game is game tick 1; the keys it found
// held are its first events, measured against all keys up.
void GameRecorder::startGame() {
  finished_.reset();
  game_ = Replay{};
  game_.events.reserve(kEventsReserved);
  game_.draws = start_.draws;
  game_.date = start_.date;
  game_.carried = start_.carried;
  game_.switches = start_.switches;
  recording_ = true;
  gameTick_ = 1;
  keys_ = {};
  noteKeys(start_.keys);
}

// Space first, so that a game's first event is always the key that started it.
void GameRecorder::noteKeys(const Keys& keys) {
  for (Key k : {Key::Space, Key::Left, Key::Right, Key::Down}) {
    int i = static_cast<int>(k);
    if (keys[i] == keys_[i]) continue;
    keys_[i] = keys[i];
    game_.events.push_back({gameTick_, keys[i] ? ReplayEvent::Down : ReplayEvent::Up, k});
  }
}
