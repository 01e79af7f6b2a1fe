#include "opponent/search.h"

#include <algorithm>

#include "opponent/well_score.h"

namespace {

constexpr int16_t kFirstColumn = -1;
constexpr int16_t kLastColumn = 12;
constexpr int kColumns = kLastColumn - kFirstColumn + 1;
constexpr int kCandidates = 4 * kColumns;
// Points scored weigh far more than the look of the well; a pair that ends
// the game weighs less than anything.
constexpr double kPointWeight = 40.0;
constexpr double kTopOutValue = -1e9;
// Where a new pair stands as it enters.
constexpr int16_t kSpawnX = 5;
constexpr int16_t kSpawnY = 0;

Placement candidate(int n) {
  return {static_cast<int16_t>(n / kColumns), static_cast<int16_t>(kFirstColumn + n % kColumns)};
}

}  // namespace

double placementValue(const TrialResult& r, const Field& after, const WellWeights& look) {
  if (r.topOut) return kTopOutValue;
  return kPointWeight * r.points + wellScore(after, look);
}

void Search::start(const Sight& sight, const Approach& approach, int beam, const WellWeights& look) {
  sight_ = sight;
  look_ = look;
  approach_ = approach;
  beam_ = beam;
  stage_ = Stage::First;
  nextCandidate_ = 0;
  tried_.clear();
  beamAt_ = 0;
  ranked_.clear();
}

bool Search::run(int trials) {
  for (int i = 0; i < trials && stage_ != Stage::Done; ++i) {
    if (stage_ == Stage::First ? !runFirst() : !runSecond()) --i;
  }
  return done();
}

// One candidate of the falling pair; false when it was not reachable, which
// costs next to nothing and does not count as a trial.
bool Search::runFirst() {
  const Placement p = candidate(nextCandidate_++);
  Tried t{p, sight_.well, {}, 0, 0};
  t.result = tryPlacement(t.after, sight_.current, p, {sight_.pairX, sight_.pairY, sight_.pairTurn}, approach_);
  if (t.result.reachable) {
    t.value = placementValue(t.result, t.after, look_);
    t.best = t.value;
    tried_.push_back(t);
  }
  if (nextCandidate_ == kCandidates) beginSecond();
  return t.result.reachable;
}

void Search::beginSecond() {
  std::stable_sort(tried_.begin(), tried_.end(), [](const Tried& a, const Tried& b) { return a.value > b.value; });
  const size_t beam = std::min(tried_.size(), static_cast<size_t>(beam_));
  tried_.resize(beam == 0 ? tried_.size() : beam);
  nextCandidate_ = 0;
  beamAt_ = 0;
  if (beam == 0) {
    finish();
    return;
  }
  for (Tried& t : tried_) t.best = kTopOutValue;
  stage_ = Stage::Second;
}

// One placement of the next pair after one of the beam; a beam entry that
// ended the game has nothing after it.
bool Search::runSecond() {
  Tried& base = tried_[beamAt_];
  bool counted = false;
  if (!base.result.topOut) {
    Field after = base.after;
    TrialResult r = tryPlacement(after, sight_.next, candidate(nextCandidate_), {kSpawnX, kSpawnY, 0}, approach_);
    if (r.reachable) base.best = std::max(base.best, kPointWeight * base.result.points + placementValue(r, after, look_));
    counted = r.reachable;
  } else {
    base.best = kTopOutValue;
    nextCandidate_ = kCandidates - 1;
  }
  if (++nextCandidate_ == kCandidates) {
    nextCandidate_ = 0;
    if (++beamAt_ == tried_.size()) finish();
  }
  return counted;
}

void Search::finish() {
  ranked_.clear();
  for (const Tried& t : tried_) ranked_.push_back({t.placement, t.best});
  std::stable_sort(ranked_.begin(), ranked_.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
  stage_ = Stage::Done;
}
