/*
 * Exercises the piece table and its ordered list of ids: newPiece takes a slot and appends its id,
 * removePiece frees the slot but leaves a kRemovedEntry in the list, compactLive closes such gaps,
 * and sortLive reorders the ids by y. The tests follow that cycle, including a table with all
 * kSlots in use, where the list has no room for an end marker. They also pin down the fatal errors
 * and what resetField leaves untouched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "field/live_list.h"
#include "support/fake_host.h"

namespace {

class LiveListTest : public ::testing::Test {
 protected:
  FakeHost host;
  Field f{};

  void SetUp() override { resetField(f); }

  // Reads up to the first end marker, or through all kSlots positions when the list is full. A
  // kRemovedEntry not yet compacted would be returned like an id.
  std::vector<int16_t> listed() const {
    std::vector<int16_t> ids;
    for (int i = 0; i < kSlots && f.liveList[i] != kEndMarker; ++i) ids.push_back(f.liveList[i]);
    return ids;
  }
  int16_t add(int16_t y = 0) { return newPiece(f, host, 0, y, 4, 0, 0); }
};

TEST_F(LiveListTest, NewPiecesAppendLowestFreeSlot) {
  // A count that does not match the empty list shows that the append position comes from the list:
  // the ids go to positions 0 and 1 while liveCount merely grows from 7 to 9.
  f.liveCount = 7;
  EXPECT_EQ(add(), 0);
  EXPECT_EQ(add(), 1);
  EXPECT_EQ(listed(), (std::vector<int16_t>{0, 1}));
  EXPECT_EQ(f.liveList[2], kEndMarker);
  EXPECT_EQ(f.liveCount, 9);
  EXPECT_EQ(f.pieces[1].state, kResting);
}

TEST_F(LiveListTest, FreedSlotIsReusedAndAppendedLast) {
  add();
  add();
  removePiece(f, host, 0);
  EXPECT_EQ(f.liveList[0], kRemovedEntry);
  EXPECT_EQ(f.pieces[0].state, kFree);
  compactLive(f);
  EXPECT_EQ(listed(), (std::vector<int16_t>{1}));
  EXPECT_EQ(add(), 0);
  EXPECT_EQ(listed(), (std::vector<int16_t>{1, 0}));
}

TEST_F(LiveListTest, RemovedEntryIsNotReusedBeforeCompaction) {
  add();
  add();
  removePiece(f, host, 0);
  // Slot 0 is free again at once, but its old list position is not: the list is now kRemovedEntry,
  // 1, 0.
  EXPECT_EQ(add(), 0);
  EXPECT_EQ(f.liveList[0], kRemovedEntry);
  EXPECT_EQ(f.liveList[2], 0);
}

TEST_F(LiveListTest, CompactionTakesOutAdjacentRemovedEntriesKeepingOrder) {
  for (int i = 0; i < 6; ++i) add();
  // Three removed entries in a row, then one at the end: a pass that moved on after closing a gap
  // would skip the entry that had just slid into it.
  removePiece(f, host, 1);
  removePiece(f, host, 2);
  removePiece(f, host, 3);
  removePiece(f, host, 5);
  compactLive(f);
  EXPECT_EQ(listed(), (std::vector<int16_t>{0, 4}));
  for (int i = 2; i < kSlots; ++i) EXPECT_EQ(f.liveList[i], kEndMarker) << i;
}

TEST_F(LiveListTest, FullListCompactsWithoutListingAnIdTwice) {
  for (int i = 0; i < kSlots; ++i) add();
  // The removed id is in the last position, with nothing behind it to move up, so compaction has
  // to write the end marker there itself.
  removePiece(f, host, 50);
  compactLive(f);
  EXPECT_EQ(f.liveList[49], 49);
  EXPECT_EQ(f.liveList[50], kEndMarker);
}

TEST_F(LiveListTest, InconsistenciesEndTheProgramWithTheirMessage) {
  add();
  EXPECT_THROW(
      {
        try {
          removePiece(f, host, 3);
        } catch (const FatalError& e) {
          EXPECT_STREQ(e.what(), "サーチエラーです");
          // The handler checks the message; throwing again lets EXPECT_THROW check the type too.
          throw;
        }
      },
      FatalError);
  for (int i = 1; i < kSlots; ++i) add();
  EXPECT_THROW(
      {
        try {
          add();
        } catch (const FatalError& e) {
          EXPECT_STREQ(e.what(), "ワークエラーです");
          throw;
        }
      },
      FatalError);
}

TEST_F(LiveListTest, NoFreeSlotIsAWorkErrorEvenWithAnEndMarker) {
  for (int i = 0; i < kSlots; ++i) add();
  removePiece(f, host, 7);
  // Compaction leaves 50 ids and an end marker, so the list has room and only the search for a
  // free slot can fail.
  compactLive(f);
  f.pieces[7].state = kResting;  // a slot held by nothing listed
  EXPECT_THROW(add(), FatalError);
}

struct SortCase {
  std::vector<int16_t> ids;
  std::vector<int16_t> ys;
  std::vector<int16_t> sorted;
};

class SortLiveTest : public LiveListTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortLiveTest, OrdersLowestPieceFirstAsTheExchangeSortDoes) {
  const SortCase& c = GetParam();
  for (size_t i = 0; i < c.ids.size(); ++i) {
    f.liveList[i] = c.ids[i];
    f.pieces[c.ids[i]].state = kResting;
    f.pieces[c.ids[i]].y = c.ys[i];
  }
  sortLive(f);
  EXPECT_EQ(listed(), c.sorted);
}

// Larger y comes first, and equal y need not keep their order. In the first case 9 (y 2) changes
// places with 4 (y 1), giving 9, 7, 4, where a stable sort would give 9, 4, 7.
INSTANTIATE_TEST_SUITE_P(Examples, SortLiveTest,
                         ::testing::Values(SortCase{{4, 7, 9}, {1, 1, 2}, {9, 7, 4}},
                                           SortCase{{4, 7, 9}, {2, 1, 2}, {4, 9, 7}},
                                           SortCase{{0, 1, 2, 3}, {5, 5, 5, 5}, {0, 1, 2, 3}}));

TEST_F(LiveListTest, SortLeavesPosition49Alone) {
  // Id 49 gets the largest y, 99, and would move to the front if the sort reached it; the others
  // have 0 to 6.
  for (int16_t i = 0; i < 50; ++i) add(static_cast<int16_t>(i == 49 ? 99 : i % 7));
  sortLive(f);
  EXPECT_EQ(f.liveList[49], 49);
  for (int i = 0; i < 48; ++i) EXPECT_GE(f.pieces[f.liveList[i]].y, f.pieces[f.liveList[i + 1]].y) << i;
}

TEST_F(LiveListTest, ResetFreesEverythingButKeepsLiveCount) {
  add();
  add();
  f.board[3][3] = 1;
  resetField(f);
  EXPECT_EQ(f.liveCount, 2);
  EXPECT_EQ(f.liveList[0], kEndMarker);
  EXPECT_EQ(f.pieces[0].state, kFree);
  EXPECT_EQ(f.pieces[0].shape, -1);
  EXPECT_EQ(f.board[3][3], kEmpty);
  EXPECT_EQ(f.board[20][10], kEmpty);
}

}  // namespace
