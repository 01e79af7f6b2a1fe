#pragma once
// The ヘルプ menu: あそびかた (the controls and the rules) and
// このゲームについて (name, version, licence), each in a box of its own that
// leaves the game running behind it.

#include <QString>
#include <functional>

class QMenu;
class QWidget;

extern const char* const kHowToPlay;
QString aboutText();

// before: runs before a box opens (the window pauses a game in play).
QMenu* buildHelpMenu(QWidget& window, std::function<void()> before);
