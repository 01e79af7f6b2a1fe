#include "opponent/skill.h"

// At 16 ms a tick, a press gap of 8 ticks is about 8 presses a second, 5 is
// 12 and 4 is 16: from a beginner's taps to a practised player's.
Skill skillOf(Strength strength) {
  switch (strength) {
    case Strength::Easy: return {0, 24, 30, 8, 250, 6};
    case Strength::Normal: return {3, 24, 15, 5, 60, 4};
    case Strength::Hard: return {10, 24, 6, 4, 5, 3};
  }
  return {0, 24, 30, 8, 250, 6};
}
