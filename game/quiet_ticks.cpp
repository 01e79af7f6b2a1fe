#include "game/quiet_ticks.h"

#include "draw/screens.h"
#include "game/tick.h"

namespace {

// A title tick at count f shows the picture of count f-1 unless the prompt
// blinks at f; the one at 0 follows another screen. The tick at 100 is the
// last that shows the title.
int quietTitleTicks(int f) {
  if (f < 1 || f > kTitleTicks || f % kTitleBlinkTicks == 0) return 0;
  return kTitleBlinkTicks - f % kTitleBlinkTicks;
}

// Every ranking tick but the first shows the same table; the one at 60 is
// the last.
int quietRankingTicks(int g) {
  if (g < 1 || g > kRankingTicks) return 0;
  return kRankingTicks + 1 - g;
}

}  // namespace

int quietTicksAhead(const GameState& s, const HeldKeys& keys) {
  if (keys.down(Key::Space)) return 0;
  switch (s.mode) {
    case kTitle: return quietTitleTicks(s.frameCount);
    case kRanking: return quietRankingTicks(s.frameCount);
    default: return 0;
  }
}
