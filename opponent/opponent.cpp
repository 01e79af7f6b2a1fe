#include "opponent/opponent.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "opponent/sight.h"

Opponent::Opponent(Strength strength, uint32_t seed) : skill_(skillOf(strength)), random_(seed) {}

// A 32-bit linear congruential generator of the opponent's own, apart from
// the game's.
uint32_t Opponent::draw(uint32_t n) {
  random_ = random_ * 1664525u + 1013904223u;
  return (random_ >> 8) % n;
}

void Opponent::newPair() {
  searching_ = false;
  planned_ = false;
  ticks_ = 0;
  gap_ = 0;
  holding_ = false;
  presses_ = 0;
  inPlace_ = 0;
}

// Thinks only while the well is still, and thinks again when the well has
// changed before the first press (nuisance pieces have fallen in).
bool Opponent::plan(const Sight& sight) {
  if (!sight.wellStill) return false;
  const bool changed = std::memcmp(searchBoard_, sight.well.board, sizeof searchBoard_) != 0;
  if (planned_ && (presses_ > 0 || !changed)) return true;
  if (!searching_ || (changed && presses_ == 0)) {
    const int firstPress = std::max(0, skill_.reactionTicks - ticks_);
    search_.start(sight, {firstPress, skill_.pressGap, sight.ticksPerRow}, skill_.beam, skill_.look);
    std::memcpy(searchBoard_, sight.well.board, sizeof searchBoard_);
    searching_ = true;
    planned_ = false;
  }
  if (!search_.run(skill_.trialsPerTick)) return false;
  target_ = choose();
  planned_ = true;
  return true;
}

Placement Opponent::choose() {
  const auto& ranked = search_.ranked();
  if (ranked.empty()) return {-100, -100};
  size_t pick = 0;
  if (draw(1000) < static_cast<uint32_t>(skill_.errorPerMille)) {
    const size_t spread = std::min(ranked.size(), static_cast<size_t>(skill_.errorSpread));
    pick = draw(static_cast<uint32_t>(spread));
  }
  return ranked[pick].placement;
}

HeldKeys Opponent::keysFor(const GameState& s) {
  const Sight sight = see(s);
  if (sight.pair == PairShown::None) {
    pairShown_ = false;
    return {};
  }
  if (!pairShown_) newPair();
  pairShown_ = true;
  ++ticks_;
  if (!plan(sight) || sight.pair != PairShown::Moving || ticks_ < skill_.reactionTicks) return {};
  return press(sight);
}

// One press, then the keys up for the rest of the gap; at the place, or once
// the presses are spent, the down arrow held until the lock, after the
// strength's wait.
HeldKeys Opponent::press(const Sight& sight) {
  HeldKeys keys;
  const bool turned = sight.pairTurn == target_.turn;
  const bool across = sight.pairX == target_.column;
  if ((turned && across) || presses_ >= kPressLimit || target_.column < -1) {
    const bool waited = inPlace_++ >= skill_.dropWait;
    keys.set(Key::Down, waited && entryHeight(sight.well) < skill_.dropBelowEntry);
    return keys;
  }
  if (holding_ && turned) {
    const bool left = sight.pairX > target_.column;
    keys.set(left ? Key::Left : Key::Right, true);
    return keys;
  }
  holding_ = false;
  if (gap_ > 0) {
    --gap_;
    return keys;
  }
  if (!turned) {
    keys.set(Key::Space, true);
  } else {
    const bool left = sight.pairX > target_.column;
    keys.set(left ? Key::Left : Key::Right, true);
    holding_ = skill_.holdsToMove && std::abs(sight.pairX - target_.column) >= 2;
  }
  ++presses_;
  gap_ = skill_.pressGap - 1;
  return keys;
}
