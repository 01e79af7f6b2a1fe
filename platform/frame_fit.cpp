/*
 * Fits the frame in whole-number arithmetic: each case settles a width and height, and centred()
 * halves what is left over.
 */
#include "platform/frame_fit.h"

#include <algorithm>

namespace {

constexpr int kFrameW = 300;
constexpr int kFrameH = 240;

FrameRect centred(int windowW, int windowH, int w, int h) { return {(windowW - w) / 2, (windowH - h) / 2, w, h}; }

}  // namespace

FrameRect fitFrame(int windowW, int windowH, FrameFit fit) {
  // At least 1 x 1, so no case returns an empty rectangle.
  windowW = std::max(windowW, 1);
  windowH = std::max(windowH, 1);
  switch (fit) {
    case FrameFit::Stretch:
      return {0, 0, windowW, windowH};
    case FrameFit::Aspect: {
      // Compare windowW / windowH with 300 / 240 = 5 / 4 in whole numbers.
      if (windowW * 4 >= windowH * 5) return centred(windowW, windowH, std::max(windowH * 5 / 4, 1), windowH);
      return centred(windowW, windowH, windowW, std::max(windowW * 4 / 5, 1));
    }
    case FrameFit::Whole: {
      // A 1000 x 500 window gives min(3, 2) = 2: 600 x 480 at (200, 10). A 200 x 200 one gives 0,
      // raised to 1, and the frame overhangs from (-50, -20).
      int scale = std::max(1, std::min(windowW / kFrameW, windowH / kFrameH));
      return centred(windowW, windowH, kFrameW * scale, kFrameH * scale);
    }
  }
  return {0, 0, windowW, windowH};
}
