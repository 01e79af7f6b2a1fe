#pragma once
// The top ten: its defaults, the check that a finished game enters it, and
// the confirm of the name dialog.

#include <string>
#include <string_view>

struct Game;
struct GameState;

void defaultRanking(GameState& s);

// Runs once, on the game-over tick on which frameCount reaches 120: a score
// above the tenth entry finds its rank and opens the name dialog.
void startNameEntry(Game& g);

// The confirm button: inserts score and the first ten characters of the name
// at newRank, drops the old tenth entry and hides the dialog.
void confirmName(Game& g, std::string_view name);

// The first n characters (not bytes) of a UTF-8 text.
std::string firstCharacters(std::string_view text, int n);
