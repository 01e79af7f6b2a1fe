#pragma once
// Records every game of the live session while it is played: where the
// generator stood and what the game took over from the one before when the
// title tick started it, the companion's date, the おんがく and 音 switches,
// and each change of the keys and each click on pause, おんがく and 音 by the
// game's own tick number, and the clicks on おんがく and 音 on its game-over
// screen, until that screen ends or its record is handed on. Nothing is written
// anywhere; a game that enters the top ten hands its record on.

#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/tick_input.h"
#include "game/input_track.h"
#include "replays/replay_file.h"

class GameRecorder {
 public:
  // Around every tick of the live game: the state and the input as the tick
  // finds them, the generator's draws so far and the companion's date; after
  // it the switches, which a tick changes only by its clicks.
  void beforeTick(const GameState& s, const TickInput& input, long draws, const std::string& date);
  void afterTick(const GameState& s, ReplaySwitches switches);

  // The game that ended last, until the next one starts.
  const Replay* finished() const { return finished_ ? &*finished_ : nullptr; }

 private:
  void noteGameOverClicks(const std::vector<GameClick>& clicks);
  void startGame(ReplaySwitches switches);

  // What the title tick found, kept until it turns out to start a game.
  struct Start {
    long draws = 0;
    std::string date;
    CarriedState carried;
    HeldKeys keys;
  };
  Mode modeBefore_ = kTitle;
  Start start_;
  bool recording_ = false;
  bool overScreen_ = false;  // the finished game's game-over screen is on
  long gameTick_ = 0;  // the game tick that runs next or is running
  InputRecorder input_;
  Replay game_;
  std::optional<Replay> finished_;
};
