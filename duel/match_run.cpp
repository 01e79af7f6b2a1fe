/*
 * Runs one match by driving two seats and a referee in step. Each tick first applies the clicks,
 * then either counts down or gives both games their input and lets the match judge the outcome,
 * and last lets her talk. Inputs are recorded per side under the run's tick number, so that
 * playBack can later feed them to a run in place of its players.
 */
#include "duel/match_run.h"

#include <array>
#include <memory>

#include "core/game.h"
#include "core/random.h"
#include "duel/her_talk.h"
#include "game/tick.h"
#include "opponent/opponent.h"
#include "platform/blank_canvas.h"
#include "platform/plain_host.h"
#include "records/top_ten.h"

// The game is built from the hosts, random sources and canvas above it, so those must stay
// declared before it.
struct MatchRun::Seat {
  PlainHost silent;
  LcgRandom rnd;
  LcgRandom deal;
  BlankCanvas blank;
  Game game;
  std::unique_ptr<Opponent> player;
  InputRecorder recorder;
  // A replay's changes, once played back, and the first not yet applied.
  std::vector<InputChange> replayed;
  bool playsBack = false;
  size_t nextReplayed = 0;
  InputFeed feed;

  Seat(Contender who, uint32_t seed, Canvas* canvas, const std::optional<Ports>& ports)
      : game{ports ? *ports : Ports(silent), rnd, deal, canvas ? *canvas : blank} {
    defaultRanking(game.s);
    if (who.computer) player = std::make_unique<Opponent>(*who.computer, seed);
  }

  // The run's tick `at`: its input, recorded, then the game's tick.
  void tick(long at, std::vector<InputChange>& changes, const TickInput& given) {
    // Recorded before the game's tick, whether the input came from a player, the computer or a
    // replay.
    const TickInput input = inputFor(at, given);
    recorder.record(changes, at, input);
    runTick(game, input);
  }

  TickInput inputFor(long at, const TickInput& given) {
    // A replay takes precedence over both the computer and the given keys.
    if (playsBack) {
      feed.applyUpTo(replayed, nextReplayed, at);
      return feed.take();
    }
    TickInput input;
    // Only the keys are taken over; the clicks were already applied by applyClicks, before this
    // tick began.
    input.keys = player ? player->keysFor(game.s) : given.keys;
    return input;
  }
};

// The two seats get neighbouring opponent seeds that no other match seed shares: seed 5 gives 11
// and 12, seed 6 gives 13 and 14.
MatchRun::MatchRun(Contender left, Contender right, long seed, std::array<Canvas*, 2> canvases,
                   std::array<std::optional<Ports>, 2> ports)
    : seats_{std::make_unique<Seat>(left, static_cast<uint32_t>(seed * 2 + 1), canvases[0], ports[0]),
             std::make_unique<Seat>(right, static_cast<uint32_t>(seed * 2 + 2), canvases[1], ports[1])},
      match_(std::make_unique<Match>(MatchWell{seats_[0]->game, seats_[0]->deal},
                                     MatchWell{seats_[1]->game, seats_[1]->deal})) {
  match_->begin(seed);
  for (auto& seat : seats_) startGame(seat->game);
  // Comes after both games have started, because the constructor of HerTalk at once draws her
  // opening line through the right-hand game.
  if (!left.computer && right.computer) talk_ = std::make_unique<HerTalk>(seats_[0]->game, seats_[1]->game);
}

// Defined here, where Seat and HerTalk are complete types; the header only declares them, and
// unique_ptr cannot delete them from that.
MatchRun::~MatchRun() = default;

bool MatchRun::tick(const MatchInput& input) {
  if (match_->phase() == MatchPhase::Over) return false;
  // Clicks come before the pause test, so a pause click already holds back this very tick and a
  // resuming one lets it run.
  applyClicks(input);
  // A paused game's tick runs only its companion, who says that it rests.
  if (paused()) {
    for (auto& seat : seats_) runTick(seat->game, {});
    return true;
  }
  // Countdown ticks are numbered too, though they record no input: after a countdown of 180 ticks
  // the first recorded tick would be 181.
  ++ticks_;
  if (match_->phase() == MatchPhase::Countdown) {
    match_->countdownTick();
  } else {
    // Both games finish the tick before the match looks at either.
    for (int i = 0; i < 2; ++i) seats_[i]->tick(ticks_, changes_[i], input[i]);
    match_->afterTick();
  }
  if (talk_) talk_->afterTick(*match_);
  return true;
}

// Both games take a pause click together, so they are paused or running
// alike; the switches are the side's own.
void MatchRun::applyClicks(const MatchInput& input) {
  for (int side = 0; side < 2; ++side) {
    for (GameClick click : input[side].clicks) {
      if (click != GameClick::Pause) {
        applyClick(seats_[side]->game, click);
        continue;
      }
      for (auto& seat : seats_) applyClick(seat->game, click);
    }
  }
}

// The left game answers for both, since applyClicks passes each pause click to the two alike.
bool MatchRun::paused() const { return seats_[0]->game.s.paused != 0; }

Game& MatchRun::game(int side) { return seats_[side]->game; }
const Game& MatchRun::game(int side) const { return seats_[side]->game; }

// Replaces the keys only; pause and sound clicks still come from the input given to tick.
void MatchRun::playBack(std::array<std::vector<InputChange>, 2> changes) {
  for (int i = 0; i < 2; ++i) {
    Seat& seat = *seats_[i];
    seat.replayed = std::move(changes[i]);
    seat.playsBack = true;
    seat.nextReplayed = 0;
  }
}

MatchReport MatchRun::report() const {
  MatchReport report;
  report.result = match_->result();
  report.playTicks = match_->playTicks();
  for (int i = 0; i < 2; ++i) {
    const Side side = i == 0 ? Side::Left : Side::Right;
    report.sent[i] = match_->sent(side);
    report.landed[i] = match_->laid(side);
    report.score[i] = seats_[i]->game.s.score;
  }
  return report;
}

// The limit counts ticks of play alone, so even a limit of 0 runs the whole countdown.
MatchReport playMatch(Contender left, Contender right, long seed, long tickLimit) {
  MatchRun run(left, right, seed);
  while (run.match().phase() == MatchPhase::Countdown) run.tick();
  while (run.match().phase() == MatchPhase::Play && run.match().playTicks() < tickLimit) run.tick();
  return run.report();
}
