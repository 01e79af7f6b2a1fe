#pragma once
// Where the 300 x 240 frame goes in a window of a given size: stretched over
// all of it, kept in its shape (the largest rectangle of the same aspect,
// centred), or in whole multiples (the largest whole scale that fits, at
// least 1, centred). What the rectangle leaves of the window is black.

#include <cstdint>

enum class FrameFit : int16_t { Stretch = 0, Aspect = 1, Whole = 2 };

struct FrameRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const FrameRect&) const = default;
};

FrameRect fitFrame(int windowW, int windowH, FrameFit fit);
