#include "opponent/skill.h"

// At 16 ms a tick, a press gap of 8 ticks is about 8 presses a second, 5 is
// 12 and 4 is 16: from a beginner's taps to a practised player's. A held
// arrow moves the pair on its first tick and on every tick from the fourth.
Skill skillOf(Strength strength) {
  switch (strength) {
    case Strength::Easy: return {0, 100, 20, 9, 300, 8, false};
    case Strength::Normal: return {0, 100, 4, 6, 80, 4, true};
    case Strength::Hard: return {12, 100, 1, 4, 5, 3, true};
  }
  return {0, 100, 20, 9, 300, 8, false};
}
