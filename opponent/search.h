#pragma once
// The opponent's search for a placement, spread over ticks: every pose and
// column of the falling pair is tried on a copy of the well, and the best
// few of them are tried again with every placement of the next pair. Each
// call runs a bounded number of trials, so that no tick waits for it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "opponent/sight.h"
#include "opponent/trial.h"
#include "opponent/well_score.h"

struct Ranked {
  Placement placement;
  double value = 0;
};

class Search {
 public:
  // A new search on the well as seen, for the pair where it stands now and
  // brought as `approach` says; the `beam` best placements are looked at
  // with the next pair (0: none), which starts at the top; each well after
  // them is judged by `look`.
  void start(const Sight& sight, const Approach& approach, int beam, const WellWeights& look);
  // Runs up to `trials` more trials; true once every trial has run.
  bool run(int trials);
  bool done() const { return stage_ == Stage::Done; }
  // The placements the pair can reach, best first; empty until done.
  const std::vector<Ranked>& ranked() const { return ranked_; }

 private:
  enum class Stage : uint8_t { First, Second, Done };

  struct Tried {
    Placement placement;
    Field after;
    TrialResult result;
    double value = 0;  // of this pair alone
    double best = 0;   // the best of the next pair after it
  };

  bool runFirst();
  bool runSecond();
  void beginSecond();
  void finish();

  Sight sight_;
  Approach approach_;
  int beam_ = 0;
  WellWeights look_;
  Stage stage_ = Stage::Done;
  int nextCandidate_ = 0;
  std::vector<Tried> tried_;
  size_t beamAt_ = 0;  // which of the beam the next pair is tried after
  std::vector<Ranked> ranked_;
};

// The value of a well after a placement: points far above the look.
double placementValue(const TrialResult& r, const Field& after, const WellWeights& look);
