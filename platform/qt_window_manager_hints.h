#pragma once
// Hints to the X11 window manager for a dialog that shows a title bar and
// nothing else. Does nothing where the program does not run on X11.

class QWidget;

// Creates the window's native window if needed and marks it: the toolbar
// type before the dialog type (openbox offers no minimise or maximise only
// for toolbars; other window managers take the dialog type), and Motif hints
// for a border and a title and moving as the only function.
void hintTitleBarOnly(QWidget& window);
