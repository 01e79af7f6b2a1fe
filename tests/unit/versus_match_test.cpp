// The match between two wells: the same pairs for both, points turned into
// nuisance pieces and cancelled, the drop, the vanishing beside a
// neighbour, and who lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "field/live_list.h"
#include "field/placement.h"
#include "field/tables.h"
#include "platform/blank_canvas.h"
#include "rules/pair.h"
#include "game/tick.h"
#include "support/fake_host.h"
#include "versus/match.h"
#include "versus/nuisance.h"
#include "versus/rule.h"

namespace {

struct Seat {
  FakeHost host;
  LcgRandom rnd;
  LcgRandom deal;
  BlankCanvas canvas;
  Game game{host, rnd, deal, canvas};
};

class MatchFixture : public ::testing::Test {
 protected:
  Seat left;
  Seat right;
  Match match{{left.game, left.deal}, {right.game, right.deal}};

  void startPlay(long seed = 0) {
    match.begin(seed);
    startGame(left.game);
    startGame(right.game);
    while (match.phase() == MatchPhase::Countdown) match.countdownTick();
  }

  // A piece of the well that vanished on this tick: seen vanishing after
  // the tick before, freed now.
  static void vanishOnThisTick(Game& g, int count, int16_t chain, int16_t colour) {
    Field& f = g.s.field;
    std::vector<int16_t> ids;
    for (int i = 0; i < count; ++i) {
      int16_t id = newPiece(f, g.fatalBox, 2, 10, 4, colour, 0);
      f.pieces[id].state = kVanishing;
      ids.push_back(id);
    }
    g.s.chain = chain;
    pending.swap(ids);
  }
  static void freeThem(Game& g) {
    for (int16_t id : pending) removePiece(g.s.field, g.fatalBox, id);
    compactLive(g.s.field);
    pending.clear();
  }
  static inline std::vector<int16_t> pending;

  // Clears `pieces` pieces of a colour at a chain wave in the left well,
  // over two ticks as the game does.
  void leftClears(int pieces, int16_t chain, int16_t colour = 3) {
    vanishOnThisTick(left.game, pieces, chain, colour);
    match.afterTick();
    freeThem(left.game);
    match.afterTick();
  }
};

struct PairSeen {
  int16_t pattern, c0, c1;
  bool operator==(const PairSeen&) const = default;
};

std::vector<PairSeen> pairsDealt(Seat& seat, int count, bool dropKey) {
  std::vector<PairSeen> seen;
  TickInput input;
  input.keys.set(Key::Down, dropKey);
  int16_t phase = -1;
  for (int t = 0; t < 20000 && static_cast<int>(seen.size()) < count && seat.game.s.mode == kPlay; ++t) {
    runTick(seat.game, input);
    const GameState& s = seat.game.s;
    if (s.phase == kWait && phase != kWait) {
      seen.push_back({s.curPattern, s.field.pieces[s.curIds[0]].color, s.field.pieces[s.curIds[1]].color});
    }
    phase = s.phase;
  }
  return seen;
}

}  // namespace

TEST_F(MatchFixture, BothWellsAreDealtTheSamePairsWhateverTheCompanionDraws) {
  right.rnd.skip(7);  // her remarks draw otherwise in the right-hand game
  startPlay(1234);
  std::vector<PairSeen> l = pairsDealt(left, 6, true);
  std::vector<PairSeen> r = pairsDealt(right, 6, false);
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(r, l);
}

TEST_F(MatchFixture, ARoundBeginsAfterTheCountdownWithNothingPending) {
  match.begin(5);
  EXPECT_EQ(match.phase(), MatchPhase::Countdown);
  EXPECT_EQ(match.countdown(), kCountdownTicks);
  for (int t = 1; t < kCountdownTicks; ++t) match.countdownTick();
  match.afterTick();
  EXPECT_EQ(match.phase(), MatchPhase::Countdown);
  EXPECT_EQ(match.playTicks(), 0);
  match.countdownTick();
  EXPECT_EQ(match.phase(), MatchPhase::Play);
  EXPECT_EQ(match.pending(Side::Left), 0);
  EXPECT_EQ(match.pending(Side::Right), 0);
}

// Points as the score counts them: each piece one more than its wave.
TEST_F(MatchFixture, PointsSendWholePiecesAndCarryTheRest) {
  startPlay();
  struct Case {
    int pieces;
    int16_t chain;
    int pendingAfter;
  };
  const int d = kPointsPerNuisance;
  const Case cases[] = {
      {d - 1, 0, 0},      // one point short of a piece
      {1, 0, 1},          // the point carried makes it whole
      {d / 2, 1, 2},      // a second wave counts twice
      {2, 0, 2},          // two points carried
      {d - 2, 0, 3},      // with them, one more
      {2 * d, 0, 5},
  };
  for (const Case& c : cases) {
    leftClears(c.pieces, c.chain);
    EXPECT_EQ(match.pending(Side::Right), c.pendingAfter) << c.pieces << " pieces at wave " << c.chain;
  }
  EXPECT_EQ(match.pending(Side::Left), 0);
  EXPECT_EQ(match.sent(Side::Left), 5);
}

TEST_F(MatchFixture, NuisanceTakenOutSendsNothing) {
  startPlay();
  leftClears(3 * kPointsPerNuisance, 2, kNuisanceColour);
  EXPECT_EQ(match.pending(Side::Right), 0);
}

TEST_F(MatchFixture, WhatAWellSendsCancelsItsOwnPendingFirst) {
  startPlay();
  vanishOnThisTick(right.game, 3 * kPointsPerNuisance, 0, 4);
  match.afterTick();
  freeThem(right.game);
  match.afterTick();
  ASSERT_EQ(match.pending(Side::Left), 3);
  leftClears(2 * kPointsPerNuisance, 0);
  EXPECT_EQ(match.pending(Side::Left), 1);
  EXPECT_EQ(match.pending(Side::Right), 0);
  leftClears(3 * kPointsPerNuisance, 0);
  EXPECT_EQ(match.pending(Side::Left), 0);
  EXPECT_EQ(match.pending(Side::Right), 2);
}

TEST_F(MatchFixture, TheFirstWellOutLosesAndBothOutIsADraw) {
  struct Case {
    bool leftOut, rightOut;
    Result result;
  };
  for (Case c : {Case{true, false, Result::RightWins}, Case{false, true, Result::LeftWins},
                 Case{true, true, Result::Draw}}) {
    startPlay();
    match.afterTick();
    EXPECT_EQ(match.result(), Result::None);
    if (c.leftOut) endGame(left.game);
    if (c.rightOut) endGame(right.game);
    match.afterTick();
    EXPECT_EQ(match.phase(), MatchPhase::Over);
    EXPECT_EQ(match.result(), c.result);
  }
}

TEST(Tally, CountsEachResultOfASitting) {
  Tally t;
  for (Result r : {Result::LeftWins, Result::RightWins, Result::LeftWins, Result::Draw, Result::None}) t.add(r);
  EXPECT_EQ(t.leftWins, 2);
  EXPECT_EQ(t.rightWins, 1);
  EXPECT_EQ(t.draws, 1);
  EXPECT_EQ(t.rounds(), 4);
}

// The pending pieces fall in once the well is still and its new pair waits,
// and the pair does not come under control before they have landed.
TEST_F(MatchFixture, PendingPiecesFallInWhileTheNewPairWaits) {
  startPlay();
  leftClears(3 * kPointsPerNuisance, 0);
  ASSERT_EQ(match.pending(Side::Right), 3);
  Game& g = right.game;
  int laidAt = -1;
  for (int t = 0; t < 400 && laidAt < 0; ++t) {
    runTick(left.game, {});
    runTick(g, {});
    const bool ready = readyForNuisance(g);
    match.afterTick();
    if (match.laid(Side::Right) > 0) {
      EXPECT_TRUE(ready);
      laidAt = t;
    }
  }
  ASSERT_GE(laidAt, 0);
  EXPECT_EQ(match.pending(Side::Right), 0);
  EXPECT_EQ(match.laid(Side::Right), 3);
  int ticksToControl = 0;
  while (g.s.phase != kControl && ticksToControl < 100) {
    runTick(g, {});
    ++ticksToControl;
  }
  // From above the well to the bottom row: twenty rows, one a tick.
  EXPECT_GE(ticksToControl, 20);
  int resting = 0;
  for (const Piece& p : g.s.field.pieces) resting += p.state == kResting && p.color == kNuisanceColour && p.y == 18;
  EXPECT_EQ(resting, 3);
}

class NuisanceFixture : public ::testing::Test {
 protected:
  FakeHost host;
  LcgRandom rnd;
  BlankCanvas canvas;
  Game g{host, rnd, canvas};
  Field& f = g.s.field;

  void SetUp() override {
    resetField(f);
    initSpeeds(f);
    f.liveCount = 0;
    g.s.mode = kPlay;
    g.s.phase = kWait;
    g.s.fallWait = 1000;  // the pair keeps waiting
    // The waiting pair, parked out of the well.
    for (int k = 0; k < 2; ++k) g.s.curIds[k] = newPiece(f, host, 16, 19, 4, static_cast<int16_t>(5 + k), 0);
  }
  int16_t rest(int16_t shape, int16_t turn, int16_t color, int16_t x, int16_t y) {
    int16_t id = newPiece(f, host, x, y, shape, color, turn);
    stampPiece(f, x, y, shape, turn, id);
    return id;
  }
  std::vector<int16_t> nuisanceColumns() const {
    std::vector<int16_t> columns;
    for (int pos = 0; f.liveList[pos] != kEndMarker; ++pos) {
      const Piece& p = f.pieces[f.liveList[pos]];
      if (p.color == kNuisanceColour) columns.push_back(p.x);
    }
    return columns;
  }
  // Play ticks with the match's step after each, as a match runs them.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      playTick(g);
      spreadVanishing(f);
    }
  }
};

TEST_F(NuisanceFixture, ADropFillsFromTheWallsInLayersOfFive) {
  EXPECT_EQ(dropNuisance(g, 3), 3);
  EXPECT_EQ(nuisanceColumns(), (std::vector<int16_t>{0, 8, 2}));
  const int first = 2;  // behind the waiting pair
  EXPECT_EQ(g.s.dropping, 1);
  for (int pos = first; pos < first + 3; ++pos) {
    const Piece& p = f.pieces[f.liveList[pos]];
    EXPECT_EQ(p.state, kFalling);
    EXPECT_EQ(p.y, -2);
    EXPECT_EQ(p.shape, 4);
  }
  SetUp();
  EXPECT_EQ(dropNuisance(g, 25), kMostNuisancePerDrop);
  EXPECT_EQ(nuisanceColumns(), (std::vector<int16_t>{0, 8, 2, 6, 4, 0, 8, 2, 6, 4}));
}

TEST_F(NuisanceFixture, ASlotFilledNearTheTopIsLeftOut) {
  rest(0, 0, 1, 0, 2);  // an upright I in column 0, rows 1 to 4
  EXPECT_EQ(dropNuisance(g, 10), 8);
  const std::vector<int16_t> columns = nuisanceColumns();
  EXPECT_EQ(std::count(columns.begin(), columns.end(), 0), 0);
  SetUp();
  rest(0, 0, 1, 0, 4);  // rows 3 to 6: room for one layer, not two
  EXPECT_EQ(dropNuisance(g, 10), 9);
}

TEST_F(NuisanceFixture, TwoPlacesStayFreeForTheNextPair) {
  while (hasRoomFor(f, 6)) newPiece(f, host, 16, 19, 4, 1, 0);
  EXPECT_EQ(dropNuisance(g, 10), 3);
  EXPECT_TRUE(hasRoomFor(f, 2));
  EXPECT_FALSE(hasRoomFor(f, 3));
}

TEST_F(NuisanceFixture, NuisanceVanishesOnlyBesideAVanishingPiece) {
  // Bottom row: red O, red O, nuisance O, nuisance O.
  rest(4, 0, 2, 0, 18);
  rest(4, 0, 2, 2, 18);
  const int16_t beside = rest(4, 0, kNuisanceColour, 4, 18);
  const int16_t apart = rest(4, 0, kNuisanceColour, 6, 18);
  ticks(12);
  EXPECT_EQ(f.pieces[beside].state, kFree);
  EXPECT_EQ(f.pieces[apart].state, kResting);
  EXPECT_EQ(f.liveCount, 3);
}

TEST_F(NuisanceFixture, NuisancePiecesTouchingEachOtherStay) {
  rest(4, 0, kNuisanceColour, 0, 18);
  rest(4, 0, kNuisanceColour, 2, 18);
  rest(4, 0, kNuisanceColour, 0, 16);
  ticks(12);
  EXPECT_EQ(f.liveCount, 5);
  EXPECT_EQ(g.s.busy, 0);
}
