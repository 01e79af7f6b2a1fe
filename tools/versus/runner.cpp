/*
 * Plays one match without a window and reports how it went. Each seat owns a game with its host,
 * canvas and generators, and the match works on both seats through references. The loop ticks both
 * seats before the match exchanges nuisance pieces and looks for a loser.
 */
#include "tools/versus/runner.h"

#include <array>
#include <memory>

#include "core/game.h"
#include "core/random.h"
#include "opponent/opponent.h"
#include "platform/blank_canvas.h"
#include "platform/plain_host.h"
#include "records/top_ten.h"
#include "game/tick.h"

namespace {

struct Seat {
  PlainHost host;
  LcgRandom rnd;
  LcgRandom deal;
  BlankCanvas canvas;
  // Declared after the host, generators and canvas: members are built in order, and the game is
  // constructed from these.
  Game game{host, rnd, deal, canvas};
  std::unique_ptr<Opponent> player;

  Seat(Contender who, uint32_t seed) {
    defaultRanking(game.s);
    if (who.computer) player = std::make_unique<Opponent>(*who.computer, seed);
  }

  void tick() {
    TickInput input;
    if (player) input.keys = player->keysFor(game.s);
    runTick(game, input);
  }
};

}  // namespace

MatchReport playMatch(Contender left, Contender right, long seed, long tickLimit) {
  // Gives the opponents different seeds that neighbouring matches do not share: seed 5 gives 11
  // and 12, seed 6 gives 13 and 14.
  std::array<std::unique_ptr<Seat>, 2> seats{std::make_unique<Seat>(left, static_cast<uint32_t>(seed * 2 + 1)),
                                             std::make_unique<Seat>(right, static_cast<uint32_t>(seed * 2 + 2))};
  Match match({seats[0]->game, seats[0]->deal}, {seats[1]->game, seats[1]->deal});
  match.begin(seed);
  for (auto& seat : seats) startGame(seat->game);
  while (match.phase() == MatchPhase::Countdown) match.countdownTick();
  while (match.phase() == MatchPhase::Play && match.playTicks() < tickLimit) {
    for (auto& seat : seats) seat->tick();
    match.afterTick();
  }
  MatchReport report;
  report.result = match.result();
  report.playTicks = match.playTicks();
  for (int i = 0; i < 2; ++i) {
    const Side side = i == 0 ? Side::Left : Side::Right;
    report.sent[i] = match.sent(side);
    report.landed[i] = match.laid(side);
    report.score[i] = seats[i]->game.s.score;
  }
  return report;
}
