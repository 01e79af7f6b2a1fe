/*
 * Turns a match's state into the values the versus frame draws, and a computer strength into its
 * displayed name.
 */
#include "duel/versus_view.h"

#include "versus/rule.h"

namespace {

VersusOutcome outcomeOf(Result r) {
  switch (r) {
    case Result::LeftWins: return VersusOutcome::LeftWins;
    case Result::RightWins: return VersusOutcome::RightWins;
    case Result::Draw: return VersusOutcome::Draw;
    case Result::None: return VersusOutcome::Playing;
  }
  // Reached by a value with no case above, which then reads as a match still being played.
  return VersusOutcome::Playing;
}

}  // namespace

VersusView versusViewOf(const Match& m, std::string_view leftName) {
  VersusView v;
  v.sides[0] = {m.pending(Side::Left), leftName, m.result() == Result::LeftWins};
  v.sides[1] = {m.pending(Side::Right), "", m.result() == Result::RightWins};
  v.draws = m.result() == Result::Draw;
  // Set during the countdown phase alone; in other phases the field keeps the default that
  // VersusView gives it.
  if (m.phase() == MatchPhase::Countdown) v.countdown = countdownShown(m.countdown(), kTicksPerCountdownStep);
  v.outcome = outcomeOf(m.result());
  return v;
}

GameText strengthName(Strength s) {
  switch (s) {
    case Strength::Easy: return GameText::tr("よわい");
    case Strength::Normal: return GameText::tr("ふつう");
    case Strength::Hard: return GameText::tr("つよい");
  }
  return GameText::tr("ふつう");
}
