#pragma once
// One JSON object on one line with every game-state field under its own
// name, and the window's observable state: the regression record of a demo.

#include <string>

struct GameState;

struct WindowView {
  std::string pauseCaption;
  bool pauseVisible = false;
  bool bgmChecked = false;
  bool soundChecked = false;
  bool timer2Enabled = false;
  bool form2Visible = false;
  std::string label1Caption;
};

std::string dumpState(const GameState& s, long tick, long draws, const WindowView& window);
