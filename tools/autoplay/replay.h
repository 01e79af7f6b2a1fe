#pragma once
// Plays a finished demo again from start-up on a fresh game, event by event,
// as the game executable does: a check that the demo alone reproduces the
// game that was planned on copies, and the source of a per-tick state dump
// to compare with the executable's own.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/demo_script.h"

struct ReplayFigures {
  long ticks = 0;
  long gameOverTick = 0;  // the tick on which the game-over screen began; 0: none
  int16_t score = 0;      // at game over, or at the end of a demo without one
  int16_t maxChain = 0;
};

// Runs ticks 1 to the tick of the last event; writes a dump line after each
// tick when dump is not null.
ReplayFigures replayDemo(const std::string& date, const std::vector<DemoEvent>& events, std::FILE* dump);
