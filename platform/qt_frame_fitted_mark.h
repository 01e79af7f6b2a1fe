#pragma once
// Marks a window on X11 once its client has been sized for the frame the
// window manager really drew: the property _REPPORA_FRAME_FITTED, two
// CARDINALs, holds the client width and height given for that frame. Until
// then the outer size shown may be a guessed frame off; a program that looks
// at the window (the real-window tests) waits for the mark and for the
// client to have that size. Does nothing on other platforms.

class QWidget;
class QSize;

void markFrameFitted(QWidget& window, QSize client);
