#include "opponent/skill.h"

// At 16 ms a tick, a press gap of 8 ticks is about 8 presses a second, 5 is
// 12 and 4 is 16: from a beginner's taps to a practised player's. A held
// arrow moves the pair on its first tick and on every tick from the fourth.
// ふつう looks at the next pair as つよい does, but errs more (one pair in
// five) and leaves a pair in place to fall for a second before it drops it:
// a slower game in its well, which keeps the fast steps of the gravity table
// further off in time and sends less. With half a second and one error in
// eight, つよい won only three matches in four on some seeds. つよい never
// errs, and weighs the height of its well three times as much as the others
// do: what ends its wells is mostly its own stack, built fast, long before
// what the other side sends. よわい drops a pair only into a well whose
// entry columns are still nearly empty: pressing slowly, it cannot bring a
// pair far from where it enters, and a pair it hurried down brings the next
// one sooner onto a middle it cannot steer around. Left to fall, its pairs
// come no faster than an idle player's, spread over the whole well.
Skill skillOf(Strength strength) {
  switch (strength) {
    case Strength::Easy: return {0, 100, 20, 9, 300, 8, false, 0, 3};
    case Strength::Normal: return {2, 100, 4, 6, 200, 4, true, 60, kAlwaysDrops};
    case Strength::Hard: return {12, 100, 1, 4, 0, 1, true, 0, kAlwaysDrops, {.height = 1.5}};
  }
  return {0, 100, 20, 9, 300, 8, false, 0, 3};
}
