/*
 * Checks the ranking table kept in the game state: its default content, which scores open name
 * entry, and how a confirmed name is stored. SetUp fills the table with the defaults before each
 * test. The insertion tests set s.score, let startNameEntry pick the rank and then call
 * confirmName, which writes the row. That order matters, because confirmName is given only the
 * name.
 */
#include <gtest/gtest.h>

#include "records/top_ten.h"
#include "support/game_fixture.h"

namespace {

class TopTenTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    defaultRanking(s);
  }
};

TEST_F(TopTenTest, DefaultsRunFrom300Down) {
  const int16_t scores[kRanks] = {300, 280, 260, 240, 220, 200, 180, 160, 140, 120};
  for (int i = 0; i < kRanks; ++i) {
    EXPECT_EQ(s.hiName[i], "だよん");
    EXPECT_EQ(s.hiScore[i], scores[i]) << i;
  }
}

struct EntryCase {
  int16_t score;
  bool opens;
  int16_t rank;
  const char* message;
};

class TopTenEntryTest : public TopTenTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TopTenEntryTest, ScoreFindsItsRankAndMessage) {
  const EntryCase& c = GetParam();
  s.score = c.score;
  // No case expects -1, so the rank check passes only if startNameEntry sets the field.
  s.newRank = -1;
  startNameEntry(g);
  EXPECT_EQ(host.nameEntry, c.opens);
  // A closed entry leaves rank and message unchecked, so the case for 120 holds fillers there. It
  // ties the tenth score and stays out, while 121 gets in.
  if (!c.opens) return;
  EXPECT_EQ(s.newRank, c.rank);
  EXPECT_EQ(host.rankMessage, c.message);
}

INSTANTIATE_TEST_SUITE_P(Scores, TopTenEntryTest,
                         ::testing::Values(EntryCase{120, false, 0, ""}, EntryCase{121, true, 9, "ポルタン！入れてよかったね！"},
                                           EntryCase{200, true, 6, "ポルタン！７番！がんばったね！"},
                                           EntryCase{301, true, 0, "ポルタン！1番よ！だーい好き！"},
                                           EntryCase{290, true, 1, "ポルタン！２番！おしーい！"},
                                           EntryCase{261, true, 2, "ポルタン！３番！くぬ感激! "}),
                         [](const ::testing::TestParamInfo<EntryCase>& c) { return "Score" + std::to_string(c.param.score); });

TEST_F(TopTenTest, ConfirmInsertsTheEntryAndDropsTheOldTenth) {
  s.score = 200;
  startNameEntry(g);
  confirmName(g, "くぬ");
  EXPECT_FALSE(host.nameEntry);
  // The new 200 ties index 5 and lands below it at index 6; 180, 160 and 140 move down and 120
  // drops out.
  const int16_t scores[kRanks] = {300, 280, 260, 240, 220, 200, 200, 180, 160, 140};
  for (int i = 0; i < kRanks; ++i) EXPECT_EQ(s.hiScore[i], scores[i]) << i;
  EXPECT_EQ(s.hiName[6], "くぬ");
  EXPECT_EQ(s.hiName[5], "だよん");
}

TEST_F(TopTenTest, LastRankReplacesOnlyTheTenth) {
  s.score = 130;
  startNameEntry(g);
  confirmName(g, "");
  EXPECT_EQ(s.hiScore[8], 140);
  EXPECT_EQ(s.hiScore[9], 130);
  EXPECT_EQ(s.hiName[9], "");
}

TEST_F(TopTenTest, NamesKeepTheirFirstTenCharacters) {
  // The limit counts characters, not bytes: eleven kana lose just the last one, and outer blanks
  // are kept.
  const std::pair<const char*, const char*> cases[] = {
      {"ポルタンポルタンだよん", "ポルタンポルタンだよ"},
      {"abcdefghijkl", "abcdefghij"},
      {"くぬ", "くぬ"},
      {" blank ", " blank "},
  };
  for (auto [typed, kept] : cases) EXPECT_EQ(firstCharacters(typed, 10), kept) << typed;
  s.score = 500;
  startNameEntry(g);
  confirmName(g, "ポルタンポルタンだよん");
  EXPECT_EQ(s.hiName[0], "ポルタンポルタンだよ");
}

}  // namespace
