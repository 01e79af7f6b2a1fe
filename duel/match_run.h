#pragma once
// A whole match without a window: two games on plain hosts, each steered by
// the computer opponent or by no one, refereed by the match, tick by tick as
// the game window would run it. The games draw on blank canvases unless
// given canvases of their own.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/input_track.h"
#include "opponent/skill.h"
#include "versus/match.h"

class Canvas;
class PlainHost;
struct Game;

struct Contender {
  std::optional<Strength> computer;  // none: a player who presses nothing
};

struct MatchReport {
  Result result = Result::None;  // None: the tick limit came first
  long playTicks = 0;
  int sent[2] = {0, 0};    // nuisance pieces each side made, cancelled ones included
  int landed[2] = {0, 0};  // nuisance pieces that fell into each side's well
  int16_t score[2] = {0, 0};
};

// One round from a seed, a tick at a time.
class MatchRun {
 public:
  // Each game draws on the canvas given for its side, or on none, and plays
  // its sounds and reads its date through the host given, or a silent one.
  MatchRun(Contender left, Contender right, long seed, std::array<Canvas*, 2> canvases = {nullptr, nullptr},
           std::array<PlainHost*, 2> hosts = {nullptr, nullptr});
  ~MatchRun();

  // One tick: of the countdown, or of play for both games. False once the
  // round is over.
  bool tick();
  const Match& match() const { return *match_; }
  Game& game(int side);
  MatchReport report() const;

  // The ticks run so far, the countdown's included; the tick after the
  // round is over does not count.
  long ticks() const { return ticks_; }
  // Each side's game input as it changed, by the tick it came before (tick 1
  // is the countdown's first), whoever played it: what a replay keeps.
  const std::array<std::vector<InputChange>, 2>& changes() const { return changes_; }
  // From the next tick on, each side's game takes its input from these
  // changes, as recorded by changes(), and not from its player.
  void playBack(std::array<std::vector<InputChange>, 2> changes);

 private:
  struct Seat;
  std::array<std::unique_ptr<Seat>, 2> seats_;
  std::unique_ptr<Match> match_;
  long ticks_ = 0;
  std::array<std::vector<InputChange>, 2> changes_;
};

// Plays one round from the seed: the countdown, then play until a well loses
// or `tickLimit` ticks of play have run.
MatchReport playMatch(Contender left, Contender right, long seed, long tickLimit);
