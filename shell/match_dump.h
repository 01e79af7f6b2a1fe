#pragma once
// A match as the harness dumps it: a line a tick with the match's phase,
// result and pending nuisance, and each well in the game alone's dump form;
// in the window, with the sitting around it.

#include <string>

#include "versus/match.h"

class MatchRun;
class Sitting;

std::string matchDump(const MatchRun& run, long tick);
// {"tick":T,"sitting":{"kind","screen","wins":[L,R],"draws","seed"},"match":{...}}
std::string sittingDump(const Sitting& sitting, long tick);
const char* resultName(Result result);
