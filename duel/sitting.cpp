/*
 * Plays round after round of one versus kind on a shared frame and keeps the tally between them.
 * While a round runs, tick passes the input to the current MatchRun; once it is over, ticks go to
 * resultTick, which waits for a rematch, a pause click or the time limit. A rematch replaces the
 * run but keeps the canvases, ports and tally.
 */
#include "duel/sitting.h"

#include <algorithm>

#include "core/game.h"
#include "draw/versus_screen.h"
#include "duel/versus_view.h"

Contender rightContender(VersusKind kind) {
  switch (kind) {
    case VersusKind::ComputerEasy: return {Strength::Easy};
    case VersusKind::ComputerNormal: return {Strength::Normal};
    case VersusKind::ComputerHard: return {Strength::Hard};
    case VersusKind::TwoPlayers: return {};
  }
  return {};
}

GameText leftPlayerName(VersusKind kind) {
  return kind == VersusKind::TwoPlayers ? GameText::tr("プレイヤー１") : GameText::tr("ポルタン");
}

std::optional<GameText> rightPlayerName(VersusKind kind) {
  if (kind != VersusKind::TwoPlayers) return std::nullopt;
  return GameText::tr("プレイヤー２");
}

namespace {

CompanionShown rightShown(VersusKind kind) {
  return kind == VersusKind::TwoPlayers ? CompanionShown::No : CompanionShown::Yes;
}

}  // namespace

Sitting::Sitting(VersusKind kind, long seed, Canvas& frame, std::array<std::optional<Ports>, 2> ports)
    : kind_(kind),
      seed_(seed),
      frame_(frame),
      ports_(std::move(ports)),
      leftCanvas_(frame, wellFrameLeft(0), kWellFrameTop, CompanionShown::No),
      rightCanvas_(frame, wellFrameLeft(1), kWellFrameTop, rightShown(kind)) {
  startRound();
}

Sitting::~Sitting() = default;

void Sitting::startRound() {
  run_.reset();
  // Cleared before the run is made, because making it can already draw: against the computer her
  // opening line goes onto the frame, and a later clear would wipe it.
  frame_.clear();
  const std::array<Canvas*, 2> canvases{&leftCanvas_, &rightCanvas_};
  // The ports are copied into the run, so ports_ is still whole for the next rematch.
  run_ = std::make_unique<MatchRun>(Contender{}, rightContender(kind_), seed_, canvases, ports_);
  // Each game's canvas is its 300 x 240 part of the frame.
  for (int side = 0; side < 2; ++side) {
    run_->game(side).s.bufW = kVersusFrameWidth / 2;
    run_->game(side).s.bufH = kVersusFrameHeight - kWellFrameTop;
  }
  // Stays at -1 during play; the tick that ends the round sets it to 0 and resultTick counts up
  // from there.
  resultTicks_ = -1;
  draw();
}

SittingStep Sitting::tick(const MatchInput& input) {
  if (showsResult()) return resultTick(input);
  run_->tick(input);
  if (run_->match().phase() != MatchPhase::Over) {
    draw();
    return SittingStep::Playing;
  }
  tally_.add(run_->match().result());
  resultTicks_ = 0;
  // Remembers which turn keys are down as the round ends, so that a key held over from play does
  // not start a rematch.
  for (int side = 0; side < 2; ++side) turnHeld_[side] = input[side].keys.down(Key::Space);
  // Drawn after the tally is updated, so the wins shown include this round.
  draw();
  return SittingStep::RoundOver;
}

SittingStep Sitting::resultTick(const MatchInput& input) {
  ++resultTicks_;
  const bool pauseClicked = std::any_of(input.begin(), input.end(), [](const TickInput& in) {
    return std::find(in.clicks.begin(), in.clicks.end(), GameClick::Pause) != in.clicks.end();
  });
  // Checked before the rematch, so a pause click wins over a turn key pressed in the same tick.
  if (pauseClicked || resultTicks_ >= kResultTicks) return SittingStep::Finished;
  // turnPressed is asked before the wait is checked because it also updates the held keys. A key
  // pressed during the wait and kept down therefore counts as held afterwards, and must be
  // released and pressed again.
  if (!watched_ && turnPressed(input) && resultTicks_ > kRematchWait) {
    // Each rematch takes the next seed: a sitting begun with 7 goes on with 8, then 9.
    ++seed_;
    startRound();
    return SittingStep::Playing;
  }
  draw();
  return SittingStep::Playing;
}

void Sitting::playBack(std::array<std::vector<InputChange>, 2> changes) {
  run_->playBack(std::move(changes));
  // A watched sitting ends by pause click or time limit only, since the replay covers just the
  // current round.
  watched_ = true;
}

// A turn key counts when it goes down on the result screen, not while it is
// still held from play.
bool Sitting::turnPressed(const MatchInput& input) {
  bool pressed = false;
  for (int side = 0; side < 2; ++side) {
    const bool down = input[side].keys.down(Key::Space);
    // No early exit once a press is found, as both sides' held state must be brought up to date.
    pressed = pressed || (down && !turnHeld_[side]);
    turnHeld_[side] = down;
  }
  return pressed;
}

void Sitting::draw() {
  VersusView view = versusViewOf(run_->match(), frame_.text(leftPlayerName(kind_)));
  // Against the computer the right name stays empty, and the frame then leaves her corner to her
  // face.
  if (std::optional<GameText> right = rightPlayerName(kind_)) view.sides[1].name = frame_.text(*right);
  view.sides[0].wins = tally_.leftWins;
  view.sides[1].wins = tally_.rightWins;
  view.draws = tally_.draws;
  view.paused = run_->paused();
  if (showsResult()) view.record = record_;
  drawVersusFrame(frame_, {&run_->game(0), &run_->game(1)}, view);
}
