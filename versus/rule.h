#pragma once
// The numbers of a match between two wells. Why each one is what it is is
// written down beside the rule in docs/versus.md.

#include <cstdint>

// Points are counted as the well's own score counts them: every vanishing
// piece of a colour is worth one more than the chain wave it belongs to.
// Every this many points send one nuisance piece; the rest carries over.
inline constexpr int kPointsPerNuisance = 4;

// A drop lays at most two layers of five 2 x 2 pieces, a fifth of the well.
inline constexpr int kNuisanceSlots = 5;
inline constexpr int kNuisanceLayers = 2;
inline constexpr int kMostNuisancePerDrop = kNuisanceSlots * kNuisanceLayers;

// Three counts of about a second each (63 ticks of 16 ms) before the first
// pair of a round falls.
inline constexpr int kCountdownSteps = 3;
inline constexpr int kTicksPerCountdownStep = 63;
inline constexpr int kCountdownTicks = kCountdownSteps * kTicksPerCountdownStep;
