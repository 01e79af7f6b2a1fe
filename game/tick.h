#pragma once
// The `Timer` event of `Timer1`: one step of the current screen mode, with
// the input the tick found.

#include "core/tick_input.h"

#include <cstdint>

struct Game;

// The ticks the title and the ranking show for before the other comes.
inline constexpr int16_t kTitleTicks = 100;
inline constexpr int16_t kRankingTicks = 60;

// The tick's clicks first, in their order, then the step of the mode with
// the tick's keys held.
void runTick(Game& g, const TickInput& input);
// A click between ticks, as a tick applies it: おやすみ / あそぶ during play,
// おんがく and 音 in every mode.
void applyClick(Game& g, GameClick click);

// The steps of each mode, exposed for tests.
void titleTick(Game& g);
void startGame(Game& g);
void playTick(Game& g);
void gameOverTick(Game& g);
void rankingTick(Game& g);
