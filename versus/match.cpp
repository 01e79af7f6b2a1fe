/*
 * Referees a round by reading both games after each tick. begin() resets the sides,
 * countdownTick() leads into play, and afterTick() turns pieces that have finished vanishing into
 * attacks, checks for a loss, then drops what is pending. Each side keeps the set of vanishing
 * pieces from one tick to the next, since a clear shows only by comparison.
 */
#include "versus/match.h"

#include <algorithm>

#include "core/game.h"
#include "versus/nuisance.h"
#include "versus/rule.h"

namespace {

std::bitset<kSlots> vanishingPieces(const Field& f) {
  std::bitset<kSlots> set;
  for (int id = 0; id < kSlots; ++id) set[id] = f.pieces[id].state == kVanishing;
  return set;
}

}  // namespace

Match::Match(MatchWell left, MatchWell right) : sides_{SideState{left}, SideState{right}} {}

void Match::begin(long seed) {
  seed_ = seed;
  for (SideState& side : sides_) {
    // A fresh generator first, so that draws made in an earlier round cannot shift the deal.
    side.well.deal = LcgRandom{};
    side.well.deal.skip(seed);
    side.pending = 0;
    side.carry = 0;
    side.sent = 0;
    side.laid = 0;
    side.dropped = false;
    side.vanishing.reset();
  }
  phase_ = MatchPhase::Countdown;
  result_ = Result::None;
  countdown_ = kCountdownTicks;
  playTicks_ = 0;
}

void Match::countdownTick() {
  if (phase_ != MatchPhase::Countdown) return;
  if (--countdown_ == 0) phase_ = MatchPhase::Play;
}

void Match::afterTick() {
  if (phase_ != MatchPhase::Play) return;
  ++playTicks_;
  // Left sends first, so right's attack can cancel it: with nothing pending, 3 from left and 2
  // from right leave 1 waiting for right.
  for (int i = 0; i < 2; ++i) send(i, attackOf(sides_[i]));
  const bool leftLost = lost(sides_[0]);
  const bool rightLost = lost(sides_[1]);
  if (leftLost || rightLost) {
    phase_ = MatchPhase::Over;
    result_ = leftLost && rightLost ? Result::Draw : leftLost ? Result::RightWins : Result::LeftWins;
    return;
  }
  for (SideState& side : sides_) {
    spreadVanishing(side.well.game.s.field);
    dropPending(side);
    side.vanishing = vanishingPieces(side.well.game.s.field);
  }
}

// The coloured pieces that vanished on this tick, at the chain wave they
// vanished in; nuisance pieces taken along send nothing.
int Match::attackOf(SideState& side) {
  const GameState& s = side.well.game.s;
  int pieces = 0;
  for (int id = 0; id < kSlots; ++id) {
    const Piece& p = s.field.pieces[id];
    pieces += side.vanishing[id] && p.state == kFree && p.color != kNuisanceColour;
  }
  // Four pieces at chain 1 add 4 * 2 = 8 points; what falls short of a whole nuisance piece stays
  // in carry for later clears.
  side.carry += pieces * (s.chain + 1);
  const int attack = side.carry / kPointsPerNuisance;
  side.carry %= kPointsPerNuisance;
  return attack;
}

// What a well sends first cancels what is pending for itself; the rest
// waits for the other well.
void Match::send(int from, int pieces) {
  SideState& own = sides_[from];
  own.sent += pieces;
  const int cancelled = std::min(own.pending, pieces);
  own.pending -= cancelled;
  sides_[1 - from].pending += pieces - cancelled;
}

// One drop per pair, once the well is still and the pair waits to enter.
void Match::dropPending(SideState& side) {
  Game& g = side.well.game;
  if (g.s.phase == kControl) side.dropped = false;
  if (side.dropped || side.pending == 0 || !readyForNuisance(g)) return;
  const int laid = dropNuisance(g, std::min(side.pending, kMostNuisancePerDrop));
  // Fewer may be laid than asked for. The rest stays pending until a later pair, because dropped
  // is set even when none found room.
  side.pending -= laid;
  side.laid += laid;
  side.dropped = true;
}

bool Match::lost(const SideState& side) const { return side.well.game.s.mode != kPlay; }

void Tally::add(Result result) {
  switch (result) {
    case Result::LeftWins: ++leftWins; break;
    case Result::RightWins: ++rightWins; break;
    case Result::Draw: ++draws; break;
    case Result::None: break;
  }
}
