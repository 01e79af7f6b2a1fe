#pragma once
// Records every game of the live session while it is played: where the
// generator stood and what the game took over from the one before when the
// title tick started it, the companion's date, the おんがく and 音 switches,
// and each change of the keys and each click on pause, おんがく and 音 by the
// game's own tick number, and the clicks on おんがく and 音 on its game-over
// screen, until that screen ends or its record is handed on. Nothing is written
// anywhere; a game that enters the top ten hands its record on.

#include <array>
#include <optional>
#include <string>

#include "replays/replay_file.h"

struct GameState;
class KeyState;

class GameRecorder {
 public:
  // Around every tick of the live game: the state, keys and switches as the
  // tick finds them, the generator's draws so far and the companion's date.
  void beforeTick(const GameState& s, const KeyState& keys, ReplaySwitches switches, long draws,
                  const std::string& date);
  void afterTick(const GameState& s);
  // A click on the item pause, between ticks; it counts for the next tick.
  void pauseClicked() { clicked(ReplayEvent::Pause); }
  // A click on おんがく (Bgm) or 音 (Sound), between ticks, likewise.
  void switchClicked(ReplayEvent::Kind item) { clicked(item); }

  // The game that ended last, until the next one starts.
  const Replay* finished() const { return finished_ ? &*finished_ : nullptr; }

 private:
  using Keys = std::array<bool, 4>;

  void clicked(ReplayEvent::Kind item);
  void startGame();
  void noteKeys(const Keys& keys);

  // What the title tick found, kept until it turns out to start a game.
  struct Start {
    long draws = 0;
    std::string date;
    CarriedState carried;
    ReplaySwitches switches;
    Keys keys{};
  };
  int16_t modeBefore_ = 0;
  Start start_;
  bool recording_ = false;
  bool overScreen_ = false;  // the finished game's game-over screen is on
  long gameTick_ = 0;  // the game tick that runs next or is running
  Keys keys_{};
  Replay game_;
  std::optional<Replay> finished_;
};
