/*
 * Works out a frame's rectangle in integers; when centring leaves an odd pixel over, it goes to
 * the right or bottom.
 */
#include "platform/frame_fit.h"

#include <algorithm>

namespace {

FrameRect centred(int windowW, int windowH, int w, int h) { return {(windowW - w) / 2, (windowH - h) / 2, w, h}; }

}  // namespace

// Aspect and Whole divide by frame.w and frame.h, so neither may be zero.
FrameRect fitFrame(int windowW, int windowH, FrameFit fit, FrameSize frame) {
  windowW = std::max(windowW, 1);
  windowH = std::max(windowH, 1);
  switch (fit) {
    case FrameFit::Stretch:
      return {0, 0, windowW, windowH};
    case FrameFit::Aspect: {
      // Compare windowW / windowH with frame.w / frame.h in whole numbers.
      if (windowW * frame.h >= windowH * frame.w)
        return centred(windowW, windowH, std::max(windowH * frame.w / frame.h, 1), windowH);
      return centred(windowW, windowH, windowW, std::max(windowW * frame.h / frame.w, 1));
    }
    case FrameFit::Whole: {
      // A window smaller than the frame keeps scale 1 and x or y goes negative: 200 x 240 with a
      // 300 x 240 frame gives x = -50.
      int scale = std::max(1, std::min(windowW / frame.w, windowH / frame.h));
      return centred(windowW, windowH, frame.w * scale, frame.h * scale);
    }
  }
  return {0, 0, windowW, windowH};
}
