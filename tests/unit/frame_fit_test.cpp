#include <gtest/gtest.h>

#include "platform/frame_fit.h"

namespace {

struct FitCase {
  int w, h;
  FrameFit fit;
  FrameRect want;
};

TEST(FrameFit, PlacesTheFrameInTheWindow) {
  const FitCase cases[] = {
      {300, 240, FrameFit::Stretch, {0, 0, 300, 240}},
      {1920, 1080, FrameFit::Stretch, {0, 0, 1920, 1080}},
      {1920, 1080, FrameFit::Aspect, {285, 0, 1350, 1080}},  // wide window: bars left and right
      {600, 1000, FrameFit::Aspect, {0, 260, 600, 480}},     // tall window: bars above and below
      {600, 480, FrameFit::Aspect, {0, 0, 600, 480}},
      {1920, 1080, FrameFit::Whole, {360, 60, 1200, 960}},  // 4x
      {899, 719, FrameFit::Whole, {149, 119, 600, 480}},    // 2x, just short of 3x
      {200, 100, FrameFit::Whole, {-50, -70, 300, 240}},    // never below 1x
  };
  for (const auto& c : cases) {
    FrameRect r = fitFrame(c.w, c.h, c.fit);
    EXPECT_EQ(r, c.want) << c.w << "x" << c.h << " fit " << int(c.fit) << " gave " << r.x << "," << r.y << " "
                         << r.w << "x" << r.h;
  }
}

// A versus match's wider frame goes by the same rules, with its own shape and
// whole multiples of its own size.
TEST(FrameFit, PlacesAWiderFrameByItsOwnShape) {
  const FrameSize wide{600, 260};
  const FitCase cases[] = {
      {1920, 1080, FrameFit::Stretch, {0, 0, 1920, 1080}},
      {1920, 1080, FrameFit::Aspect, {0, 124, 1920, 832}},  // the 5:4 window is tall for it
      {1300, 260, FrameFit::Aspect, {350, 0, 600, 260}},
      {1920, 1080, FrameFit::Whole, {60, 150, 1800, 780}},  // 3x: the width decides
      {500, 200, FrameFit::Whole, {-50, -30, 600, 260}},
  };
  for (const auto& c : cases) {
    FrameRect r = fitFrame(c.w, c.h, c.fit, wide);
    EXPECT_EQ(r, c.want) << c.w << "x" << c.h << " fit " << int(c.fit) << " gave " << r.x << "," << r.y << " "
                         << r.w << "x" << r.h;
  }
}

}  // namespace
