// The match replay file: what is written reads back the same in each mode,
// the game alone's reader and this one tell the two kinds apart, and every
// kind of damage is refused with the line it is on.

#include <gtest/gtest.h>

#include "replays/match_replay_file.h"
#include "replays/replay_file.h"

namespace {

// Builds one recording for every mode, with both levels set even where the mode line leaves them
// out. Only the mode differs, so any difference between the written texts comes from that line
// alone. Index 0 is the left side and index 1 the right.
MatchReplay sample(MatchMode mode) {
  MatchReplay r;
  r.mode = mode;
  r.levels = {Strength::Hard, Strength::Easy};
  r.seed = 42;
  r.date = "27/01/01";
  // The two sides share tick 190 and otherwise interleave, so writing them out has to merge two
  // lists by tick. Key changes and menu clicks are mixed because they are written in different
  // forms.
  r.changes[0] = {{190, InputChange::Down, Key::Left}, {195, InputChange::Up, Key::Left},
                  InputChange::clicked(300, GameClick::Pause), {301, InputChange::Down, Key::Space}};
  r.changes[1] = {{190, InputChange::Down, Key::Down}, {192, InputChange::Up, Key::Down},
                  InputChange::clicked(400, GameClick::Sound)};
  r.endTick = 5000;
  return r;
}

void expectSameChanges(const std::vector<InputChange>& a, const std::vector<InputChange>& b) {
  // A fatal failure here returns from this helper only, which keeps b[i] in range below; the
  // calling test carries on.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].tick, b[i].tick) << i;
    EXPECT_EQ(a[i].kind, b[i].kind) << i;
    // The key is compared only for changes that are key presses or releases.
    if (a[i].isKey()) {
      EXPECT_EQ(a[i].key, b[i].key) << i;
    }
  }
}

TEST(MatchReplayFile, WrittenFileReadsBackTheSameInEachMode) {
  struct Case {
    MatchMode mode;
    const char* modeLine;
  };
  const Case cases[] = {{MatchMode::ComputerVsComputer, "mode computer-vs-computer hard easy\n"},
                        {MatchMode::Computer, "mode computer easy\n"},
                        {MatchMode::Two, "mode two\n"}};
  for (const Case& c : cases) {
    const MatchReplay written = sample(c.mode);
    const std::string text = formatMatchReplay(written);
    // The whole text is compared, which pins the order of the merged events: by tick, and left
    // before right on the same tick, as at 190.
    EXPECT_EQ(text, std::string("reppora match 1\n") + c.modeLine +
                        "seed 42\ndate 27/01/01\n190 left down left\n190 right down down\n192 right up down\n"
                        "195 left up left\n300 left menu pause\n301 left down space\n400 right menu sound\n5000 end\n");
    MatchReplayParse read = parseMatchReplay(text);
    // Stops the test on a parse error, so the fields below are not compared after a refused file.
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.replay.mode, c.mode);
    // A level is compared only if the mode line carries it: computer-vs-computer writes both,
    // computer writes just the right side's, here easy, and two writes none.
    if (c.mode == MatchMode::ComputerVsComputer) {
      EXPECT_EQ(read.replay.levels[0], Strength::Hard);
    }
    if (c.mode != MatchMode::Two) {
      EXPECT_EQ(read.replay.levels[1], Strength::Easy);
    }
    EXPECT_EQ(read.replay.seed, 42);
    EXPECT_EQ(read.replay.date, "27/01/01");
    EXPECT_EQ(read.replay.endTick, 5000);
    expectSameChanges(read.replay.changes[0], written.changes[0]);
    expectSameChanges(read.replay.changes[1], written.changes[1]);
  }
}

// Each reader refuses the other's files, and a match file is known by its
// first line whatever comes before it.
TEST(MatchReplayFile, TheTwoKindsOfReplayAreToldApart) {
  const std::string match = formatMatchReplay(sample(MatchMode::Two));
  EXPECT_TRUE(isMatchReplay(match));
  // A comment line and a blank line before the header must not hide the kind of file.
  EXPECT_TRUE(isMatchReplay("# saved after a sitting\n\n" + match));
  EXPECT_FALSE(parseReplay(match).ok());

  Replay alone;
  alone.date = "27/01/01";
  alone.events = {{1, InputChange::Down, Key::Space}};
  alone.endTick = 10;
  const std::string single = formatReplay(alone);
  EXPECT_FALSE(isMatchReplay(single));
  EXPECT_FALSE(isMatchReplay(""));
  EXPECT_EQ(parseMatchReplay(single).error, "line 1: not a match replay of this game");
}

TEST(MatchReplayFile, DamageIsRefusedWithItsLine) {
  const std::string head = "reppora match 1\nmode two\nseed 3\ndate 27/01/01\n";
  struct Case {
    std::string text;
    const char* error;
  };
  // Most rows break one thing in an otherwise valid beginning. The large seed is 2^48 + 1 and the
  // large tick 2^40 + 1. Tick order holds across both sides and for the end line too: 8 after 9 is
  // refused in each case.
  const Case cases[] = {
      {"", "empty file"},
      {"reppora match 2\n", "line 1: made by version 2 of the match format; this is version 1"},
      {"reppora match\n", "line 1: not a match replay of this game"},
      {"reppora match 1\nmode computer-vs-computer hard\n", "line 2: expected mode computer-vs-computer LEVEL LEVEL"},
      {"reppora match 1\nmode computer best\n", "line 2: expected mode"},
      {"reppora match 1\nmode two easy\n", "line 2: expected mode"},
      {"reppora match 1\nmode solo\n", "line 2: expected mode"},
      {"reppora match 1\nmode two\nseed -1\n", "line 3: expected seed and a number of 0 or more"},
      {"reppora match 1\nmode two\nseed 281474976710657\n", "line 3: a seed beyond any match's"},
      {"reppora match 1\nmode two\nseed 3\ndate 2027/01/01\n", "line 4: expected date YY/MM/DD"},
      {head + "0 left down left\n", "line 5: expected a tick number of 1 or more"},
      {head + "1099511627777 left down left\n", "line 5: a tick beyond any match's"},
      {head + "9 left down left\n8 right down left\n", "line 6: events must be in tick order"},
      {head + "9 middle down left\n", "line 5: expected left, right or end after the tick"},
      {head + "9 left down up\n", "line 5: expected down KEY, up KEY or menu ITEM"},
      {head + "9 left menu aid\n", "line 5: expected down KEY, up KEY or menu ITEM"},
      {head + "9 left down left space\n", "line 5: expected down KEY, up KEY or menu ITEM"},
      {head + "9 left down left\n8 end\n", "line 6: events must be in tick order"},
      {head + "9 left down left\n", "the file ends before its end line"},
      {head + "9 end\n10 left down left\n", "line 6: nothing may follow the end line"},
  };
  for (const Case& c : cases) {
    const MatchReplayParse read = parseMatchReplay(c.text);
    EXPECT_TRUE(read.error.starts_with(c.error)) << c.text << "-> " << read.error;
  }
}

}  // namespace
