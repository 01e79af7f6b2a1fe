#pragma once
// A match played headless: a computer-vs-computer timedemo, where the demo
// gives the date and the last tick and the options the strengths and the
// seed, or a match replay played back through the same run.

#include <QString>

class Harness;
struct MatchReplay;

// Plays the match and writes the harness's dumps, frames and sound log, and
// the match replay that --save-replay names; returns the process's exit code.
int playVersusTimedemo(Harness& harness, const QString& programDir);
// Plays the replay's match to its end tick with the same outputs.
int playMatchReplay(Harness& harness, const QString& programDir, const MatchReplay& replay);
