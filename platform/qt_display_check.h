#pragma once
// Whether the window system Qt is about to use can be reached, asked before
// Qt is started: Qt itself aborts when it cannot open its X display.

#include <string>

// "" when the game can open its windows, else one line telling what is
// missing.
std::string missingDisplay();
