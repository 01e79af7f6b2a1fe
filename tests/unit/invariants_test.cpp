#include <gtest/gtest.h>

#include <functional>

#include "harness/harness.h"
#include "harness/invariants.h"
#include "support/game_fixture.h"

namespace {

// A game in play: a controlled pair, the next pair and two resting pieces
// stamped on the board.
class InvariantsTest : public PairFixture {
 protected:
  void SetUp() override {
    PairFixture::SetUp();
    s.bufW = 308;
    s.bufH = 248;
    rest(4, 0, 1, 0, 18);
    rest(4, 0, 2, 4, 18);
    control(1, 5, 3);
    s.fallRate = s.fallWait = 10;
  }
  // Uses a new checker for each state, so nothing remembered from an earlier check can affect the
  // answer. Tests that need two states seen in sequence make their own checker.
  std::string checked(const GameState& state) {
    InvariantChecker checker;
    return checker.check(state);
  }
};

TEST_F(InvariantsTest, AGameInPlayKeepsEveryRule) {
  ASSERT_EQ(checked(s), "");
  ticks(300);  // the pair falls, locks and the next one comes
  EXPECT_EQ(checked(s), "");
}

// Each fault of the kind a slip in the rules makes is named.
TEST_F(InvariantsTest, EachBrokenRuleIsNamed) {
  const struct {
    const char* fault;
    std::function<void(GameState&)> breakIt;
    const char* named;
  } cases[] = {
      {"an allocated slot missing from the list", [](GameState& t) { t.field.liveList[5] = kEndMarker; }, "piece 5 is allocated but not in liveList"},
      {"an id listed twice", [](GameState& t) { t.field.liveList[1] = t.field.liveList[0]; }, "a second time"},
      {"a free slot listed", [](GameState& t) { t.field.pieces[t.field.liveList[0]].state = kFree; }, "a free slot"},
      {"a -2 left after the tick", [](GameState& t) { t.field.liveList[0] = kRemovedEntry; }, "still -2"},
      {"an entry after the end marker", [](GameState& t) { t.field.liveList[40] = 3; }, "after the end marker"},
      {"liveCount off by one", [](GameState& t) { ++t.field.liveCount; }, "liveCount is 7 but 6 ids are listed"},
      {"a board cell with no id", [](GameState& t) { t.field.board[5][5] = 51; }, "board[5][5] is 51"},
      {"a freed piece left on the board", [](GameState& t) { t.field.board[18][0] = 0; t.field.pieces[0].state = kFree;
                                                             t.field.liveList[0] = 1; t.field.liveList[1] = 2;
                                                             t.field.liveList[2] = 3; t.field.liveList[3] = 4;
                                                             t.field.liveList[4] = 5; t.field.liveList[5] = kEndMarker;
                                                             t.field.liveCount = 5; }, "with no removal"},
      {"the row below the well stamped", [](GameState& t) { t.field.board[20][3] = 0; }, "beyond the well"},
      {"a colour past the sheets", [](GameState& t) { t.field.pieces[0].color = 9; }, "piece 0: color is 9"},
      {"a turn past 3", [](GameState& t) { t.field.pieces[2].turn = 4; }, "piece 2: turn is 4"},
      {"a blink past 4", [](GameState& t) { t.field.pieces[1].state = kVanishing; t.field.pieces[1].blink = 5; }, "blink is 5"},
      {"cleared past 350", [](GameState& t) { t.cleared = 351; }, "cleared is 351"},
      {"a score that wrapped", [](GameState& t) { t.score = -32768; }, "score is -32768"},
      {"a face past the pictures", [](GameState& t) { t.face = 8; }, "face is 8"},
      {"a flag that is not 0 or 1", [](GameState& t) { t.lockArmed = 2; }, "lockArmed is 2"},
      {"frameCount moving during play", [](GameState& t) { t.frameCount = 1; }, "during play"},
      {"the next pair freed", [](GameState& t) { t.field.pieces[t.nextIds[1]].state = kFree; }, "a free slot"},
      {"a pattern past 3", [](GameState& t) { t.nextPattern = 4; }, "nextPattern is 4"},
  };
  for (const auto& c : cases) {
    GameState broken = s;
    c.breakIt(broken);
    std::string rule = checked(broken);
    EXPECT_NE(rule.find(c.named), std::string::npos) << c.fault << ": " << rule;
  }
}

// The nuisance colour belongs to a versus match: a game alone never has it,
// and past it no colour has a sheet.
TEST_F(InvariantsTest, TheNuisanceColourOnlyInAVersusMatch) {
  const struct {
    PieceColours colours;
    int16_t colour;
    const char* named;
  } cases[] = {
      {PieceColours::Pairs, kNuisanceColour, "piece 0: color is 9, outside 0 to 8"},
      {PieceColours::PairsAndNuisance, kNuisanceColour, ""},
      {PieceColours::PairsAndNuisance, kNuisanceColour + 1, "piece 0: color is 10, outside 0 to 9"},
  };
  for (const auto& c : cases) {
    GameState t = s;
    t.field.pieces[0].color = c.colour;
    EXPECT_EQ(InvariantChecker(c.colours).check(t), c.named) << c.colour;
  }
}

// Before the first game the table is start-up's zeros and is not a list yet;
// a finished game's pieces stay listed after the next pair was counted anew.
TEST_F(InvariantsTest, TheListCountsFromTheFirstGameOn) {
  GameState fresh;
  fresh.bufW = fresh.bufH = 100;
  EXPECT_EQ(checked(fresh), "");
  GameState ranking = s;
  ranking.mode = kRanking;
  // Six ids are still listed, so a count of 2 would be a fault during play; in ranking mode it has
  // to pass. The same checker sees the game in play first, as it would in a real run.
  ranking.field.liveCount = 2;
  InvariantChecker checker;
  ASSERT_EQ(checker.check(s), "");
  EXPECT_EQ(checker.check(ranking), "");
}

// A replay watched before any game runs a game of its own; the live game,
// back on screen at its end, still holds start-up's zeros. A game once seen
// in play keeps every rule after it.
TEST_F(InvariantsTest, EachGameCountsFromItsOwnFirstGame) {
  GameState live;
  live.bufW = live.bufH = 100;
  InvariantChecker checker;
  ASSERT_EQ(checker.check(live), "");
  ASSERT_EQ(checker.check(s), "");  // the replay's game, in play
  EXPECT_EQ(checker.check(live), "");
  s.field.liveList[1] = s.field.liveList[0];
  EXPECT_NE(checker.check(s).find("a second time"), std::string::npos);
}

TEST_F(InvariantsTest, TheHarnessStopsWithTheTickAndTheRule) {
  Options options;
  options.checkInvariants = true;
  Harness harness(options);
  harness.checkAfterTick(6, s);
  EXPECT_EQ(harness.failure(), "");
  s.field.pieces[0].color = -1;
  harness.checkAfterTick(7, s);
  // The state is still broken on tick 8, but the report has to stay with tick 7, where the fault
  // first appeared.
  harness.checkAfterTick(8, s);
  EXPECT_EQ(harness.failure(), "tick 7: broken invariant: piece 0: color is -1, outside 0 to 8");
}

}  // namespace
