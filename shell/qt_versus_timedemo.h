#pragma once
// A computer-vs-computer match played headless as a timedemo: the demo gives
// the date and the last tick, the options the strengths and the seed.

#include <QString>

class Harness;

// Plays the match and writes the harness's dumps, frames and sound log;
// returns the process's exit code.
int playVersusTimedemo(Harness& harness, const QString& programDir);
