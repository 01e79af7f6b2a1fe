#pragma once
// The ヘルプ menu: あそびかた (the rules and the player's controls as they
// are set when it opens) and このゲームについて (name, version, licence),
// each in a box of its own that leaves the game running behind it.

#include <QString>
#include <functional>

#include "platform/controls.h"

class QFont;
class QMenu;
class QMessageBox;
class QWidget;

// The rules, then each action with the keys and the pad controls that do it
// under these controls, and the keys of fullscreen and the menus.
QString howToPlay(const Controls& controls);
QString aboutText();

// The width a box needs for the window manager to show its whole title:
// the title in a bold face of the given font, and room for the title bar's
// icon and buttons.
int titleBarWidth(const QString& title, const QFont& font);

// A box with an OK button that leaves the game running behind it, at least
// as wide as its title needs; it deletes itself when closed.
QMessageBox* showHelpBox(QWidget& window, const QString& title, const QString& text);

// before: runs before a box opens (the window pauses a game in play);
// controls: the player's controls now.
QMenu* buildHelpMenu(QWidget& window, std::function<void()> before, std::function<Controls()> controls);
