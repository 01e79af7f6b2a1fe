#include <vector>

#include "field/live_list.h"
#include "rules/pair.h"
#include "sound/sound.h"
#include "support/game_fixture.h"

namespace {

constexpr int16_t kIO = 0, kLO = 3;

class PairControlTest : public PairFixture {
 protected:
  // pairX and pairY after each of n control ticks.
  std::vector<int16_t> xs, ys;
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      controlPair(g);
      xs.push_back(s.pairX);
      ys.push_back(s.pairY);
    }
  }
};

TEST_F(PairControlTest, SidewaysKeyMovesThenPausesTwoTicksThenRepeats) {
  control(kIO, 5, 8);
  hold(Key::Left);
  run(7);
  EXPECT_EQ(xs, (std::vector<int16_t>{4, 4, 4, 3, 2, 1, 1}));  // the I stops at column 0
  EXPECT_EQ(f.pieces[s.curIds[0]].x, 0);
}

TEST_F(PairControlTest, BlockedMoveIsRetriedEveryTickUntilTheWayIsFree) {
  control(kIO, 5, 8);
  block(8, 3);  // beside the I's cells in column 4
  hold(Key::Right);
  hold(Key::Left);
  run(1);
  EXPECT_EQ(s.pairX, 6);  // left blocked, right taken
  EXPECT_EQ(s.moveRepeat, 1);
}

TEST_F(PairControlTest, BothSidewaysKeysTestStartOfTickPlaces) {
  control(kIO, 5, 8);
  s.moveRepeat = 3;
  hold(Key::Left);
  hold(Key::Right);
  run(1);
  EXPECT_EQ(s.pairX, 5);
}

TEST_F(PairControlTest, DownHeldFallsEveryTickAndLocksTheTickAfterTheFloor) {
  control(kLO, 5, 15);
  hold(Key::Down);
  run(7);
  // Pose 0 reaches row 19 with pairY 20; the next test fails and arms the
  // lock, the one after locks.
  EXPECT_EQ(ys, (std::vector<int16_t>{16, 17, 18, 19, 20, 20, 20}));
  EXPECT_EQ(s.moveRepeat, 0);
  EXPECT_EQ(s.phase, kSpawn);
}

TEST_F(PairControlTest, DownWithSidewaysSharesTheRepeatCounter) {
  control(kIO, 8, 2);
  hold(Key::Down);
  hold(Key::Left);
  run(8);
  EXPECT_EQ(xs, (std::vector<int16_t>{7, 7, 7, 6, 6, 5, 5, 4}));
  EXPECT_EQ(ys, (std::vector<int16_t>{2, 3, 3, 4, 4, 5, 5, 6}));
}

TEST_F(PairControlTest, SpaceHeldTurnsEveryThirdTickAndSoundsEveryTick) {
  control(kIO, 5, 10);
  hold(Key::Space);
  std::vector<int16_t> poses;
  for (int i = 0; i < 7; ++i) {
    controlPair(g);
    poses.push_back(s.pairTurn);
  }
  EXPECT_EQ(poses, (std::vector<int16_t>{1, 1, 1, 2, 2, 2, 3}));
  EXPECT_EQ(effectCount(kTurnEffect), 7);
  host.sound = false;
  controlPair(g);
  EXPECT_EQ(effectCount(kTurnEffect), 7);
}

TEST_F(PairControlTest, RepeatCountersStayInRangeHoweverLongKeysAreHeld) {
  control(kIO, 5, 10);
  hold(Key::Left);
  hold(Key::Right);
  hold(Key::Space);
  for (int i = 0; i < 40000; ++i) controlPair(g);
  EXPECT_GT(s.moveRepeat, 2);
  EXPECT_GT(s.turnRepeat, 0);
  EXPECT_LE(s.turnRepeat, 3);
}

struct KickCase {
  const char* name;
  std::vector<std::pair<int, int>> blocked;
  int16_t pairX, pairTurn;
};

class TurnKickTest : public PairControlTest, public ::testing::WithParamInterface<KickCase> {};

// From pose 0 at (5, 10) the I and O pair turns into pose 1: the I lies in
// row 8 at columns pairX - 2 .. pairX + 1.
TEST_P(TurnKickTest, TurnTriesInPlaceThenLeftThenRight) {
  control(kIO, 5, 10);
  for (auto [r, c] : GetParam().blocked) block(r, c);
  hold(Key::Space);
  controlPair(g);
  EXPECT_EQ(s.pairX, GetParam().pairX);
  EXPECT_EQ(s.pairTurn, GetParam().pairTurn);
  EXPECT_EQ(s.pairY, 10);
  EXPECT_EQ(effectCount(kTurnEffect), 1);
}

INSTANTIATE_TEST_SUITE_P(Kicks, TurnKickTest,
                         ::testing::Values(KickCase{"InPlace", {}, 5, 1}, KickCase{"Left", {{8, 6}}, 4, 1},
                                           KickCase{"Right", {{8, 3}}, 6, 1},
                                           KickCase{"NoRoom", {{8, 3}, {8, 7}}, 5, 0}),
                         [](const ::testing::TestParamInfo<KickCase>& c) { return std::string(c.param.name); });

// From pose 1 at (5, 10) the I and O pair turns into pose 2: the I stands
// in column pairX, rows 7 to 10. Row 7 of column 5 blocked, both kicks are
// free; the left one is tried first.
TEST_F(PairControlTest, TurnFreeOnBothSidesKicksLeft) {
  control(kIO, 5, 10, 1);
  block(7, 5);
  hold(Key::Space);
  controlPair(g);
  EXPECT_EQ(s.pairTurn, 2);
  EXPECT_EQ(s.pairX, 4);
}

TEST_F(PairControlTest, PoseTwoCannotBeEnteredAboveTheTopRow) {
  control(kIO, 5, 2, 1);
  hold(Key::Space);
  controlPair(g);
  EXPECT_EQ(s.pairTurn, 1);
  s.turnRepeat = 0;
  s.pairY = 3;
  controlPair(g);
  EXPECT_EQ(s.pairTurn, 2);
}

TEST_F(PairControlTest, LockComesElevenTicksAfterTheFirstFailedTest) {
  control(kLO, 5, 20);
  s.fallRate = 10;
  s.fallWait = 0;
  run(1);
  EXPECT_EQ(s.lockArmed, 1);
  EXPECT_EQ(s.fallWait, 10);
  run(10);
  EXPECT_EQ(s.phase, kControl);
  int16_t a = s.curIds[0], b = s.curIds[1];
  run(1);
  EXPECT_EQ(s.phase, kSpawn);
  EXPECT_EQ(f.pieces[a].state, kFalling);
  EXPECT_EQ(f.pieces[b].state, kFalling);
  EXPECT_EQ(s.curIds[0], s.nextIds[0]);
  EXPECT_EQ(s.fallWait, 2);
  EXPECT_EQ(s.mode, kPlay);
}

TEST_F(PairControlTest, PairThatCanFallAgainDisarmsTheLock) {
  control(kLO, 5, 18);
  block(18, 6);  // under the L's tail
  s.fallRate = 10;
  s.fallWait = 0;
  run(1);
  EXPECT_EQ(s.lockArmed, 1);
  f.board[18][6] = kEmpty;
  run(11);
  EXPECT_EQ(s.pairY, 19);
  EXPECT_EQ(s.lockArmed, 0);
  EXPECT_EQ(s.phase, kControl);
}

TEST_F(PairControlTest, GameEndsOnlyWhenThePairLocksWithoutFalling) {
  for (int16_t y : {0, 1}) {
    SCOPED_TRACE(y);
    SetUp();
    host.music.clear();
    control(kLO, 5, y);
    block(y, 4);  // under the O
    s.lockArmed = 1;
    s.fallWait = 0;
    controlPair(g);
    EXPECT_EQ(s.phase, kSpawn);
    EXPECT_EQ(s.mode, y == 0 ? kGameOver : kPlay);
    EXPECT_EQ(host.music, y == 0 ? std::vector<std::string>{"stop BGM"} : std::vector<std::string>{});
  }
}

// Sorting on a lock tick must follow the places the pieces have after this
// tick's turn, or the upper piece falls into the lower one's cells.
TEST_F(PairControlTest, PairTurnedOnItsLockTickLandsWithoutOverlapping) {
  control(kLO, 5, 19);
  s.lockArmed = 1;
  s.fallWait = 0;
  hold(Key::Space);
  int16_t l = s.curIds[0], o = s.curIds[1];
  playTick(g);
  g.keys = HeldKeys{};
  EXPECT_EQ(s.pairTurn, 1);
  EXPECT_EQ(s.phase, kSpawn);
  ticks(3);
  EXPECT_EQ(f.pieces[l].state, kResting);
  EXPECT_EQ(f.pieces[o].state, kResting);
  EXPECT_EQ(f.pieces[o].y, 17);  // the O rests on the L
  int cellsOf[kSlots] = {};
  for (auto& r : f.board)
    for (int16_t c : r)
      if (c >= 0) ++cellsOf[c];
  EXPECT_EQ(cellsOf[l], 4);
  EXPECT_EQ(cellsOf[o], 4);
}

TEST_F(PairControlTest, SpawnPlacesThePairAndWaitsTwoStillTicks) {
  s.nextPattern = 2;
  for (int16_t k = 0; k < 2; ++k) {
    PiecePlace at = pairPiecePlace(g, 2, 0, k, 16, 19);
    s.nextIds[k] = newPiece(f, host, at.x, at.y, at.shape, k, 0);
  }
  s.cleared = 15;
  spawnPair(g);
  EXPECT_EQ(s.phase, kWait);
  EXPECT_EQ(s.fallRate, 5);
  const Piece& t = f.pieces[s.curIds[0]];
  const Piece& l = f.pieces[s.curIds[1]];
  EXPECT_EQ(std::vector<int16_t>({t.x, t.y, l.x, l.y}), (std::vector<int16_t>{5, -1, 3, -2}));
  EXPECT_NE(f.pieces[s.nextIds[0]].color, f.pieces[s.nextIds[1]].color);
  spawnWait(g);
  EXPECT_EQ(s.phase, kWait);
  s.busy = 1;
  spawnWait(g);
  EXPECT_EQ(s.phase, kWait);
  s.busy = 0;
  spawnWait(g);
  EXPECT_EQ(s.phase, kControl);
  EXPECT_EQ(s.fallWait, 5);
}

}  // namespace
