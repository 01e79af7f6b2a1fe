// A well packed so full that the 51-slot piece table runs out: the end of the
// game-over screen frees the finished game's pieces before the next pair is
// parked, and a pair that cannot be parked during play ends the game.

#include "support/game_fixture.h"

namespace {

constexpr int16_t kO = 4;

class FullTable : public GameFixture {
 protected:
  // Resting pieces parked outside the well, where they stay put, until
  // `count` slots are in use.
  void fillTo(int count) {
    while (f.liveCount < count) rest(kO, 0, 1, 30, 5);
  }

  // The last game-over tick: the screen has run its 120 ticks and no name is
  // being entered.
  void endOfGameOver() {
    s.mode = kGameOver;
    s.frameCount = 120;
    runTick(g, {});
  }
};

TEST_F(FullTable, GameOverFreesTheFinishedGamesPiecesBeforeTheNextPair) {
  fillTo(kSlots);
  ASSERT_NO_THROW(endOfGameOver());
  EXPECT_EQ(s.mode, kRanking);
  EXPECT_EQ(s.nextIds[0], 0);
  EXPECT_EQ(s.nextIds[1], 1);
  EXPECT_EQ(f.liveCount, 2);
  EXPECT_EQ(f.liveList[0], 0);
  EXPECT_EQ(f.liveList[1], 1);
  for (int pos = 2; pos < kSlots; ++pos) EXPECT_EQ(f.liveList[pos], kEndMarker) << pos;
  for (int id = 2; id < kSlots; ++id) {
    EXPECT_EQ(f.pieces[id].state, kFree) << id;
    EXPECT_EQ(f.pieces[id].shape, -1) << id;
  }
  for (const auto& row : f.board)
    for (int16_t cell : row) EXPECT_EQ(cell, -1);
}

// The next pair and the draws it takes do not depend on how full the table
// was: a packed game and a nearly empty one end on the same pair.
TEST_F(FullTable, TheNextPairIsTheSameWhateverTheFinishedGameLeft) {
  FakeHost otherHost;
  LcgRandom otherRnd;
  RecordingCanvas otherCanvas;
  Game other{otherHost, otherRnd, otherCanvas};
  resetField(other.s.field);
  initSpeeds(other.s.field);
  other.s.mode = kGameOver;
  other.s.frameCount = 120;
  runTick(other, {});

  fillTo(49);
  endOfGameOver();
  EXPECT_EQ(rnd.draws(), otherRnd.draws());
  EXPECT_EQ(s.nextPattern, other.s.nextPattern);
  for (int16_t k = 0; k < 2; ++k) {
    const Piece& mine = f.pieces[s.nextIds[k]];
    const Piece& theirs = other.s.field.pieces[other.s.nextIds[k]];
    EXPECT_EQ(s.nextIds[k], other.s.nextIds[k]);
    EXPECT_EQ(mine.color, theirs.color);
    EXPECT_EQ(mine.shape, theirs.shape);
    EXPECT_EQ(mine.x, theirs.x);
    EXPECT_EQ(mine.y, theirs.y);
  }
}

// A pair has just locked (phase 0 spawns the next one) with `inUse` slots
// taken, the next pair's two among them.
struct SpawnCase {
  int inUse;
  bool gameOver;
};

class FullTableSpawn : public FullTable, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(FullTableSpawn, APairThatCannotBeParkedEndsTheGame) {
  const SpawnCase c = GetParam();
  s.mode = kPlay;
  s.phase = kSpawn;
  s.nextPattern = 0;
  s.nextIds[0] = rest(kO, 0, 2, 30, 5);
  s.nextIds[1] = rest(kO, 0, 3, 30, 5);
  fillTo(c.inUse);
  long drawsBefore = rnd.draws();
  ASSERT_NO_THROW(runTick(g, {}));
  if (!c.gameOver) {
    EXPECT_EQ(s.mode, kPlay);
    EXPECT_EQ(f.liveCount, c.inUse + 2);
    EXPECT_TRUE(host.music.empty());
    return;
  }
  EXPECT_EQ(s.mode, kGameOver);
  EXPECT_EQ(host.music, std::vector<std::string>{"stop BGM"});
  EXPECT_EQ(f.liveCount, c.inUse);  // no half-parked pair
  EXPECT_EQ(rnd.draws(), drawsBefore);
  // The game-over screen runs its course and the ranking follows.
  for (int i = 0; i < 121; ++i) ASSERT_NO_THROW(runTick(g, {})) << i;
  EXPECT_EQ(s.mode, kRanking);
  EXPECT_EQ(f.liveCount, 2);
}

INSTANTIATE_TEST_SUITE_P(SlotsInUse, FullTableSpawn,
                         ::testing::Values(SpawnCase{49, false}, SpawnCase{50, true}, SpawnCase{51, true}),
                         [](const ::testing::TestParamInfo<SpawnCase>& c) { return "InUse" + std::to_string(c.param.inUse); });

// Every other inconsistency still ends the program with its box.
TEST_F(FullTable, NewPieceWithNoFreeSlotIsStillAWorkError) {
  fillTo(kSlots);
  try {
    newPiece(f, host, 30, 5, kO, 1, 0);
    FAIL() << "no fatal box";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "ワークエラーです");
  }
}

}  // namespace
