#pragma once
// The `Click` event of the menu item `pause`: play stops and goes on, the
// item reading "おやすみ" while play runs and "あそぶ" while it is paused.

struct Game;

void clickPause(Game& g);
