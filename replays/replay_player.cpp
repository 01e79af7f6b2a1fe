/*
 * Re-runs a recorded game on a Game of its own. The constructor copies the starting state. Each
 * tick then feeds in the recorded changes that are due, runs the game and notes the tick and score
 * at which play ended, which diverged() compares with the recording.
 */
#include "replays/replay_player.h"

#include <cstdlib>

#include "game/tick.h"

// Members are built in declaration order, so replay_ is filled before marks_ and desk_ read from
// it.
ReplayPlayer::ReplayPlayer(Replay replay, const GameState& live, Ports window, Canvas& canvas)
    : replay_(std::move(replay)),
      marks_(window.marks, replay_.switches),
      desk_(replay_.date),
      game_(Ports(marks_, window.musicTimer, desk_, window.sound, window.screen, desk_, window.fatalBox), random_,
            canvas) {
  GameState& s = game_.s;
  for (int i = 0; i < kRanks; ++i) {
    s.hiName[i] = live.hiName[i];
    s.hiScore[i] = live.hiScore[i];
  }
  s.bufW = live.bufW;
  s.bufH = live.bufH;
  const CarriedState& c = replay_.carried;
  s.dropping = c.dropping;
  s.removed = c.removed;
  s.matchOn = c.matchOn;
  s.busy = c.busy;
  s.moveRepeat = c.moveRepeat;
  s.turnRepeat = c.turnRepeat;
  random_.skip(replay_.draws);
}

ReplayPlayer::ReplayMarks::ReplayMarks(MenuMarks& window, std::optional<ReplaySwitches> switches)
    : window_(window), switches_(switches) {
  if (!switches_) return;
  window_.setBgmChecked(switches_->bgm);
  window_.setSoundChecked(switches_->sound);
}

void ReplayPlayer::ReplayMarks::setBgmChecked(bool on) {
  if (switches_) switches_->bgm = on;
  window_.setBgmChecked(on);
}

void ReplayPlayer::ReplayMarks::setSoundChecked(bool on) {
  if (switches_) switches_->sound = on;
  window_.setSoundChecked(on);
}

void ReplayPlayer::tick(const std::vector<GameClick>& viewerClicks) {
  for (GameClick click : viewerClicks) input_.click(click);
  input_.applyUpTo(replay_.events, nextEvent_, tick_);
  // Taken before runTick changes it, so that only the step from play to game over is noted, and
  // only once per game.
  const Mode modeBefore = game_.s.mode;
  runTick(game_, input_.take());
  if (modeBefore == kPlay && game_.s.mode == kGameOver) {
    endedAt_ = tick_;
    endScore_ = game_.s.score;
  }
  ++tick_;
}

// A game that did not start (its title tick found no space bar) has nothing
// to show either.
bool ReplayPlayer::finished() const {
  // tick_ is 1 until the first tick has run, so the fresh title state does not count as finished.
  if (tick_ > 1 && game_.s.mode == kTitle) return true;
  return game_.s.mode == kRanking;
}
