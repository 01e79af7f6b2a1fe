#pragma once
// What the versus frame shows of a match: the pending nuisance, the winner,
// the countdown's count.

#include <string_view>

#include "core/game_text.h"
#include "draw/versus_screen.h"
#include "opponent/skill.h"
#include "versus/match.h"

// `leftName` names who plays the left-hand well, shown in her corner.
VersusView versusViewOf(const Match& m, std::string_view leftName);

// The strength as the versus frame names a computer player: よわい, ふつう, つよい.
GameText strengthName(Strength s);
