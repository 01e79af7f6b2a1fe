// The input machine: the ticks' inputs recorded as their changes and fed
// back give every tick the input it had, and only changes are kept.

#include <gtest/gtest.h>

#include <random>

#include "game/input_track.h"

namespace {

TickInput inputOf(std::initializer_list<Key> held, std::vector<GameClick> clicks = {}) {
  TickInput input;
  for (Key k : held) input.keys.set(k, true);
  input.clicks = std::move(clicks);
  return input;
}

std::vector<TickInput> playedBack(const std::vector<InputChange>& changes, long ticks) {
  InputFeed feed;
  size_t next = 0;
  std::vector<TickInput> out;
  for (long t = 1; t <= ticks; ++t) {
    feed.applyUpTo(changes, next, t);
    out.push_back(feed.take());
  }
  return out;
}

bool same(const TickInput& a, const TickInput& b) { return a.keys == b.keys && a.clicks == b.clicks; }

// A held key is one change however long it is held; the clicks come before
// the keys of their tick, the turn key before the others.
TEST(InputTrack, KeepsOnlyTheChangesInTheirOrder) {
  const std::vector<TickInput> ticks = {
      inputOf({Key::Left, Key::Space}),
      inputOf({Key::Left, Key::Space}, {GameClick::Bgm, GameClick::Pause}),
      inputOf({Key::Left}),
      inputOf({}),
  };
  std::vector<InputChange> changes;
  InputRecorder recorder;
  for (size_t i = 0; i < ticks.size(); ++i) recorder.record(changes, static_cast<long>(i) + 1, ticks[i]);

  struct Expected {
    long tick;
    InputChange::Kind kind;
    Key key;
  };
  const Expected expected[] = {{1, InputChange::Down, Key::Space}, {1, InputChange::Down, Key::Left},
                               {2, InputChange::Bgm, Key::Space},  {2, InputChange::Pause, Key::Space},
                               {3, InputChange::Up, Key::Space},   {4, InputChange::Up, Key::Left}};
  ASSERT_EQ(changes.size(), std::size(expected));
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].tick, expected[i].tick) << i;
    EXPECT_EQ(changes[i].kind, expected[i].kind) << i;
    if (changes[i].isKey()) {
      EXPECT_EQ(changes[i].key, expected[i].key) << i;
    }
  }
}

// A long random stream of inputs comes back tick for tick, its clicks once.
TEST(InputTrack, FedBackEveryTickHasTheInputItWasRecordedWith) {
  std::mt19937 draw(7);
  std::vector<TickInput> ticks;
  HeldKeys held;
  for (int t = 0; t < 5000; ++t) {
    TickInput input;
    for (Key k : kKeys)
      if (draw() % 9 == 0) held.set(k, !held.down(k));
    input.keys = held;
    for (unsigned c = draw() % 12; c < 3; ++c) input.clicks.push_back(static_cast<GameClick>(draw() % 3));
    ticks.push_back(input);
  }
  std::vector<InputChange> changes;
  InputRecorder recorder;
  for (size_t i = 0; i < ticks.size(); ++i) recorder.record(changes, static_cast<long>(i) + 1, ticks[i]);
  EXPECT_LT(changes.size(), ticks.size());

  const std::vector<TickInput> back = playedBack(changes, static_cast<long>(ticks.size()));
  for (size_t i = 0; i < ticks.size(); ++i) ASSERT_TRUE(same(back[i], ticks[i])) << "tick " << i + 1;
}

}  // namespace
