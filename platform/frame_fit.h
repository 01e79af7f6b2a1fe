#pragma once
// Where a frame goes in a window of a given size: stretched over all of it,
// kept in its shape (the largest rectangle of the same aspect, centred), or
// in whole multiples (the largest whole scale that fits, at least 1,
// centred). What the rectangle leaves of the window is black. The game alone
// shows a 300 x 240 frame; a versus match a wider one.

#include <cstdint>

enum class FrameFit : int16_t { Stretch = 0, Aspect = 1, Whole = 2 };

// The size of a frame in canvas pixels.
struct FrameSize {
  int w = 0;
  int h = 0;
  bool operator==(const FrameSize&) const = default;
};
inline constexpr FrameSize kGameFrame{300, 240};

struct FrameRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const FrameRect&) const = default;
};

FrameRect fitFrame(int windowW, int windowH, FrameFit fit, FrameSize frame = kGameFrame);
