#pragma once
// The ヘルプ menu: あそびかた (the controls and the rules) and
// このゲームについて (name, version, licence), each in a box of its own that
// leaves the game running behind it.

#include <QString>
#include <functional>

class QFont;
class QMenu;
class QMessageBox;
class QWidget;

extern const char* const kHowToPlay;
QString aboutText();

// The width a box needs for the window manager to show its whole title:
// the title in a bold face of the given font, and room for the title bar's
// icon and buttons.
int titleBarWidth(const QString& title, const QFont& font);

// A box with an OK button that leaves the game running behind it, at least
// as wide as its title needs; it deletes itself when closed.
QMessageBox* showHelpBox(QWidget& window, const QString& title, const QString& text);

// before: runs before a box opens (the window pauses a game in play).
QMenu* buildHelpMenu(QWidget& window, std::function<void()> before);
