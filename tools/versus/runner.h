#pragma once
// A whole match without a window: two games on plain hosts and blank
// canvases, each steered by the computer opponent or by no one, refereed by
// the match, tick by tick as the game window would run it.

#include <cstdint>
#include <optional>

#include "opponent/skill.h"
#include "versus/match.h"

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

// Plays one round from the seed: the countdown, then play until a well loses
// or `tickLimit` ticks of play have run.
MatchReport playMatch(Contender left, Contender right, long seed, long tickLimit);
