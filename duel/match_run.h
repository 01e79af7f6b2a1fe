#pragma once
// A whole match: two games, each steered by the computer opponent or by a
// player, refereed by the match, tick by tick as the game window runs it.
// The games draw on blank canvases unless given canvases of their own, and
// play their sounds through silent hosts unless given ports of their own.
// Against the computer with a player on the left, the right-hand well is
// hers, and she talks about both wells (her_talk).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/host.h"
#include "core/tick_input.h"
#include "game/input_track.h"
#include "opponent/skill.h"
#include "versus/match.h"

class Canvas;
class HerTalk;
struct Game;

struct Contender {
  // None: a player, steered by the input each tick is given (headless, a
  // player who presses nothing).
  std::optional<Strength> computer;
};

struct MatchReport {
  Result result = Result::None;  // None: the tick limit came first
  long playTicks = 0;
  int sent[2] = {0, 0};    // nuisance pieces each side made, cancelled ones included
  int landed[2] = {0, 0};  // nuisance pieces that fell into each side's well
  int16_t score[2] = {0, 0};
};

// Each side's input for one tick; a computer's side takes only its clicks.
using MatchInput = std::array<TickInput, 2>;

// One round from a seed, a tick at a time.
class MatchRun {
 public:
  MatchRun(Contender left, Contender right, long seed, std::array<Canvas*, 2> canvases = {nullptr, nullptr},
           std::array<std::optional<Ports>, 2> ports = {});
  ~MatchRun();

  // One tick: of the countdown, or of play for both games. The pause is the
  // match's: a pause click from either side pauses or resumes both games,
  // and while they are paused the countdown and the referee stand still.
  // おんがく and 音 go to the side they came from. False once the round is
  // over.
  bool tick(const MatchInput& input = {});
  const Match& match() const { return *match_; }
  Game& game(int side);
  const Game& game(int side) const;
  bool paused() const;
  // What she last said, when the right-hand well is hers and talks.
  const HerTalk* talk() const { return talk_.get(); }
  MatchReport report() const;

  // The ticks run so far, the countdown's included, a paused one not; the
  // tick after the round is over does not count.
  long ticks() const { return ticks_; }
  // Each side's game keys as they changed, by the tick they came before
  // (tick 1 is the countdown's first), whoever played them: what a replay
  // keeps.
  const std::array<std::vector<InputChange>, 2>& changes() const { return changes_; }
  // From the next tick on, each side's game takes its input from these
  // changes, as recorded by changes(), and not from its player.
  void playBack(std::array<std::vector<InputChange>, 2> changes);

 private:
  struct Seat;
  void applyClicks(const MatchInput& input);

  std::array<std::unique_ptr<Seat>, 2> seats_;
  std::unique_ptr<Match> match_;
  std::unique_ptr<HerTalk> talk_;
  long ticks_ = 0;
  std::array<std::vector<InputChange>, 2> changes_;
};

// Plays one round from the seed: the countdown, then play until a well loses
// or `tickLimit` ticks of play have run.
MatchReport playMatch(Contender left, Contender right, long seed, long tickLimit);
