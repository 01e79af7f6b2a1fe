#pragma once
// The colour aid swaps the canvas's nine colour sheets for the marked ones
// (assets/marked1.png .. marked9.png), which carry their colour's mark on
// every cell, and back for the plain sheets. The mask sheet stays.

#include <QString>

class QtCanvas;

// Returns an empty text, or a message naming the sheet that could not be
// used; the canvas then keeps the sheets it had.
QString setColourAid(QtCanvas& canvas, const QString& gameDir, bool on);
