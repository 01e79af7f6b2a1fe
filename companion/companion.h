#pragma once
// The companion beside the well: her face, the speech bubble and what she says.

#include "core/game_text.h"

struct Game;

// Fills the bubble (168, 96) 100 x 36 with light pink.
void drawBubble(Game& g);
// Prints a message's lines (up to three, one a newline) at x 168, y 96, 108
// and 120 in the player's language, and records the Japanese ones as the
// bubble's text.
void printMessage(Game& g, GameText message);
// Copies the current face picture to (168, 12).
void drawFace(Game& g);
// Message text: size 8, grey. The heads-up display changes both before the
// companion runs, so every companion tick sets them again.
void setMessageStyle(Game& g);
// The greeting at the start of every game.
void startTalk(Game& g);
// The companion's step of every play, paused and game-over tick.
void updateCompanion(Game& g);
