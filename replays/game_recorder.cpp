#include "replays/game_recorder.h"

#include "core/game_state.h"

namespace {

// Room for a long game's key changes, taken once at its start.
constexpr size_t kEventsReserved = 4096;

CarriedState carriedFrom(const GameState& s) {
  return {s.dropping, s.removed, s.matchOn, s.busy, s.moveRepeat, s.turnRepeat};
}

}  // namespace

// A tick's clicks come before its keys in the record, as they came before
// the tick.
void GameRecorder::beforeTick(const GameState& s, const TickInput& input, long draws, const std::string& date) {
  modeBefore_ = s.mode;
  if (recording_) {
    ++gameTick_;
    input_.record(game_.events, gameTick_, input);
    return;
  }
  overScreen_ = overScreen_ && s.mode == kGameOver;
  if (overScreen_) {
    ++gameTick_;
    noteGameOverClicks(input.clicks);
    return;
  }
  if (s.mode != kTitle) return;
  start_.draws = draws;
  start_.date = date;
  start_.carried = carriedFrom(s);
  start_.keys = input.keys;
}

void GameRecorder::afterTick(const GameState& s, ReplaySwitches switches) {
  if (!recording_ && modeBefore_ == kTitle && s.mode == kPlay) {
    startGame(switches);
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
void GameRecorder::noteGameOverClicks(const std::vector<GameClick>& clicks) {
  std::vector<GameClick> switches = clicks;
  std::erase(switches, GameClick::Pause);
  InputRecorder::recordClicks(finished_->events, gameTick_, switches);
}

// The title tick that started the game is game tick 1; the keys it found
// held are its first events, measured against all keys up.
void GameRecorder::startGame(ReplaySwitches switches) {
  finished_.reset();
  game_ = Replay{};
  game_.events.reserve(kEventsReserved);
  game_.draws = start_.draws;
  game_.date = start_.date;
  game_.carried = start_.carried;
  game_.switches = switches;
  recording_ = true;
  gameTick_ = 1;
  input_.startFromKeysUp();
  input_.recordKeys(game_.events, gameTick_, start_.keys);
}
