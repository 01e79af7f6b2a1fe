#pragma once
// What each tick draws on the canvas: the play screen's background and
// heads-up display, and the title, game-over and ranking screens.

#include <cstdint>
#include <string>

struct Game;

// A number as printed on the canvas: one leading blank when not negative.
std::string numberText(int value);

void drawHud(Game& g);
// The title's prompt shows for this many ticks, then hides for as many.
inline constexpr int kTitleBlinkTicks = 10;
void drawTitleScreen(Game& g);
void drawGameOverScreen(Game& g);
void drawRankingScreen(Game& g);

// Stretches the canvas's 300 x 240 frame over the window's client area.
void presentFrame(Game& g);
