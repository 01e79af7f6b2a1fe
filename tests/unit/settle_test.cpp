#include "rules/settle.h"
#include "sound/sound.h"
#include "support/game_fixture.h"

namespace {

constexpr int16_t kO = 4, kI = 0;

// Ticks of a still field with no pair: the phase step runs nothing, so only
// the pieces placed by the test move.
class SettleTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    s.mode = kPlay;
    s.phase = -1;
    s.curIds[0] = s.curIds[1] = -1;
  }
};

TEST_F(SettleTest, TwoTouchingPiecesBlinkVanishAndScoreOneEach) {
  int16_t a = rest(kO, 0, 3, 2, 18);
  int16_t b = rest(kO, 0, 3, 4, 18);
  ticks(1);
  EXPECT_EQ(f.pieces[a].state, kVanishing);
  EXPECT_EQ(f.pieces[b].state, kVanishing);
  EXPECT_EQ(effectCount(kVanishEffect), 2);
  ticks(3);
  EXPECT_EQ(f.liveCount, 2);
  ticks(1);  // the fourth vanish tick removes them
  EXPECT_EQ(f.liveCount, 0);
  EXPECT_EQ(s.score, 2);
  EXPECT_EQ(s.cleared, 2);
  EXPECT_EQ(s.chain, 0);
  EXPECT_EQ(f.board[18][2], a);  // still stamped until the rebuild
  ticks(1);
  EXPECT_EQ(s.chain, 1);
  EXPECT_EQ(f.board[18][2], kEmpty);
  EXPECT_EQ(f.liveList[0], kEndMarker);
}

// A vanishing piece is drawn on its second and fourth vanish ticks only.
TEST_F(SettleTest, VanishingPieceBlinks) {
  rest(kO, 0, 3, 2, 18);
  rest(kO, 0, 3, 4, 18);
  ticks(1);
  std::vector<size_t> drawn;
  for (int t = 0; t < 4; ++t) {
    canvas.reset();
    ticks(1);
    size_t sprites = 0;
    for (const auto& b : canvas.blits) sprites += b.op == RasterOp::SrcAnd;
    drawn.push_back(sprites);
  }
  EXPECT_EQ(drawn, (std::vector<size_t>{0, 2, 0, 2}));
}

TEST_F(SettleTest, CornerContactDoesNotClear) {
  rest(kO, 0, 3, 2, 18);
  rest(kO, 0, 3, 4, 16);
  rest(kO, 0, 1, 4, 18);  // holds the upper one
  ticks(10);
  EXPECT_EQ(f.liveCount, 3);
  EXPECT_EQ(s.score, 0);
}

// Wave 1 clears the two red squares; the green one above falls beside the
// other green one and wave 2 clears them at two points each.
TEST_F(SettleTest, HangingPieceFallsAndFormsASecondWave) {
  rest(kO, 0, 0, 0, 18);
  rest(kO, 0, 0, 2, 18);
  rest(kO, 0, 2, 4, 18);
  int16_t top = rest(kO, 0, 2, 2, 16);
  ticks(6);
  EXPECT_EQ(s.score, 2);
  EXPECT_EQ(s.chain, 1);
  EXPECT_EQ(f.pieces[top].state, kFalling);
  ticks(3);  // two rows down, then the landing
  EXPECT_EQ(f.pieces[top].y, 18);
  EXPECT_EQ(f.pieces[top].state, kResting);
  EXPECT_EQ(effectCount(kLandEffect), 1);
  ticks(12);
  EXPECT_EQ(s.score, 6);
  EXPECT_EQ(s.cleared, 4);
  EXPECT_EQ(s.chain, 2);
  EXPECT_EQ(f.liveCount, 0);
}

// After a removal a piece visited before its support finds the rebuilt board
// empty below, falls for one tick and lands where it was.
TEST_F(SettleTest, PieceVisitedBeforeItsSupportLandsAgainWithTheLandingSound) {
  int16_t upper = rest(kO, 0, 5, 6, 16);
  int16_t lower = rest(kO, 0, 6, 6, 18);
  rest(kI, 0, 1, 0, 17);
  rest(kI, 0, 1, 1, 17);
  ticks(6);
  EXPECT_EQ(f.pieces[upper].state, kFalling);
  EXPECT_EQ(f.pieces[lower].state, kResting);
  EXPECT_EQ(f.board[18][6], lower);
  ticks(1);
  EXPECT_EQ(f.pieces[upper].state, kResting);
  EXPECT_EQ(f.pieces[upper].y, 16);
  EXPECT_EQ(effectCount(kLandEffect), 1);
}

TEST_F(SettleTest, PieceWithOneSupportedCellStays) {
  int16_t wide = rest(kI, 1, 5, 5, 17);  // row 17, columns 4..7
  rest(kO, 0, 6, 7, 18);                 // under column 7 only
  rest(kO, 0, 1, 0, 18);
  rest(kO, 0, 1, 2, 18);
  ticks(8);
  EXPECT_EQ(f.pieces[wide].state, kResting);
  EXPECT_EQ(f.pieces[wide].y, 17);
}

// A piece that lands after falling is tested on the second tick after its
// landing: the tick after a fall or a landing runs no contact pass.
TEST_F(SettleTest, LandingAfterAFallIsTestedTwoTicksLater) {
  rest(kO, 0, 3, 2, 18);
  int16_t drop = falling(kO, 0, 3, 4, 17);
  ticks(2);  // one row down, then the landing
  EXPECT_EQ(f.pieces[drop].state, kResting);
  EXPECT_EQ(f.pieces[drop].y, 18);
  ticks(1);
  EXPECT_EQ(s.busy, 0);
  EXPECT_EQ(f.pieces[drop].state, kResting);
  ticks(1);
  EXPECT_EQ(f.pieces[drop].state, kVanishing);
}

// A piece released onto its place after a still tick, as on a lock tick,
// lands while the contact pass of that same tick is on.
TEST_F(SettleTest, LandingAfterAStillTickIsTestedAtOnce) {
  rest(kO, 0, 3, 2, 18);
  int16_t drop = falling(kO, 0, 3, 4, 18);
  ticks(1);
  EXPECT_EQ(f.pieces[drop].state, kVanishing);
  EXPECT_EQ(effectCount(kLandEffect), 1);
}

TEST_F(SettleTest, ClearedWrapsFrom351To310AndScoreStopsAtItsLimit) {
  s.cleared = 350;
  s.score = 32766;
  s.chain = 3;
  int16_t a = rest(kO, 0, 3, 2, 18);
  f.pieces[a].state = kVanishing;
  f.pieces[a].blink = 3;
  vanishStep(g, a);
  EXPECT_EQ(s.cleared, 310);
  EXPECT_EQ(s.score, 32767);
  EXPECT_EQ(s.removed, 1);
}

// 350 is still a count of its own; only the piece after it wraps round.
TEST_F(SettleTest, ClearedReaches350AndWrapsTo310OnlyAt351) {
  s.cleared = 349;
  for (int16_t expected : {350, 310, 311}) {
    int16_t a = rest(kO, 0, 3, 2, 18);
    f.pieces[a].state = kVanishing;
    f.pieces[a].blink = 3;
    vanishStep(g, a);
    compactLive(f);
    EXPECT_EQ(s.cleared, expected);
  }
}

TEST_F(SettleTest, FreeSlotInTheLiveListIsATaskError) {
  int16_t a = rest(kO, 0, 3, 2, 18);
  f.pieces[a].state = kFree;
  EXPECT_THROW(
      {
        try {
          ticks(1);
        } catch (const FatalError& e) {
          EXPECT_STREQ(e.what(), "タスクエラー");
          throw;
        }
      },
      FatalError);
}

}  // namespace

namespace {

// With every list position in use, the walks stop before position 50: a
// listed slot there is neither stepped nor checked.
TEST_F(SettleTest, WalksNeverVisitTheLastListPosition) {
  for (int i = 0; i < kSlots; ++i) rest(kO, 0, 3, static_cast<int16_t>(16 + i % 3), 17);  // outside the well
  f.pieces[f.liveList[50]].state = kFree;  // would be a task error if visited
  EXPECT_NO_THROW(ticks(1));
  size_t masks = 0;
  for (const auto& b : canvas.blits) masks += b.op == RasterOp::SrcAnd;
  EXPECT_EQ(masks, 50u);  // fifty pieces drawn, the last one not
}

}  // namespace
