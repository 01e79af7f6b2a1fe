// The replay file: what the recorder writes reads back the same, a file of
// the version before the switches still reads and writes back as it was, and
// every kind of damage is refused with the line it is on.

#include <gtest/gtest.h>

#include "core/random.h"
#include "replays/replay_file.h"

namespace {

// Turns replays into text with formatReplay and back with parseReplay, and checks that the
// compared fields survive and that damaged text is refused with the exact message. Round trips
// mostly start from sample() and end in expectSame(), which compares two replays field by field.
// readInBlocks() and readInTwo() feed text piecemeal to a ReplayReader, whose result must agree
// with that of parseReplay; the table of damages goes through both ways of reading. The last test
// leaves files aside and compares skipping with drawing in LcgRandom.
Replay sample() {
  Replay r;
  r.draws = 10236;
  r.date = "26/07/07";
  r.carried = {1, 0, 0, 1, 3, 2};
  r.switches = ReplaySwitches{true, false};
  r.score = 345;
  // The leading space belongs to the name. The entry line then has two spaces after 345, the
  // separator and the name's own, and reading must take off only the first.
  r.name = " くぬ 2";
  // Ticks never go down, but events may share one, as on 1, 52 and 61, and then their order in the
  // list counts. The key beside Pause, Bgm and Sound is a filler, since the menu lines of the file
  // hold no key.
  r.events = {{1, InputChange::Down, Key::Space}, {1, InputChange::Down, Key::Left}, {2, InputChange::Up, Key::Space},
              {40, InputChange::Pause, Key::Space}, {52, InputChange::Pause, Key::Space},
              {52, InputChange::Bgm, Key::Space},   {60, InputChange::Up, Key::Left},
              {61, InputChange::Sound, Key::Space}, {61, InputChange::Down, Key::Down},
              {70, InputChange::Bgm, Key::Space}};
  r.endTick = 6006;
  return r;
}

// A failed ASSERT leaves only this function, not the test that called it, so a caller goes on
// after a mismatch.
void expectSame(const Replay& a, const Replay& b) {
  EXPECT_EQ(a.draws, b.draws);
  EXPECT_EQ(a.date, b.date);
  EXPECT_EQ(a.carried.dropping, b.carried.dropping);
  EXPECT_EQ(a.carried.busy, b.carried.busy);
  EXPECT_EQ(a.carried.moveRepeat, b.carried.moveRepeat);
  EXPECT_EQ(a.carried.turnRepeat, b.carried.turnRepeat);
  // Both must agree on having switches before any are opened, because the check below looks at a
  // alone and then reads those of b as well.
  ASSERT_EQ(a.switches.has_value(), b.switches.has_value());
  if (a.switches) {
    EXPECT_EQ(a.switches->bgm, b.switches->bgm);
    EXPECT_EQ(a.switches->sound, b.switches->sound);
  }
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.name, b.name);
  // Stops on unequal lengths, as the loop indexes b.events by the length of a.events.
  ASSERT_EQ(a.events.size(), b.events.size());
  for (size_t i = 0; i < a.events.size(); ++i) {
    EXPECT_EQ(a.events[i].tick, b.events[i].tick) << i;
    EXPECT_EQ(a.events[i].kind, b.events[i].kind) << i;
    // What a menu event read from a file has as its key means nothing, so only key events are
    // compared on it.
    if (a.events[i].isKey()) {
      EXPECT_EQ(a.events[i].key, b.events[i].key) << i;
    }
  }
  EXPECT_EQ(a.endTick, b.endTick);
}

TEST(ReplayFile, WrittenFileReadsBackTheSame) {
  std::string text = formatReplay(sample());
  // Looks for the line break after the entry line, which cuts the text down to its first five
  // lines. The version is 2 because the sample has switches but no click after its end on tick
  // 6006.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find("entry"))),
            "reppora 2\nstart 10236 26/07/07\ncarry 1 0 0 1 3 2\nswitches 1 0\nentry 345  くぬ 2");
  // Both events of tick 61 must come out in the order they were recorded, the sound switch before
  // the key.
  EXPECT_NE(text.find("\n52 menu bgm\n60 up left\n61 menu sound\n61 down down\n70 menu bgm\n"), std::string::npos)
      << text;
  ReplayParseResult parsed = parseReplay(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  expectSame(parsed.replay, sample());
}

// Clicks on おんがく and 音 on the game-over screen follow the end line, in
// a file of version 3; a game without them is still written as version 2.
TEST(ReplayFile, ClicksOnTheGameOverScreenFollowTheEndLine) {
  Replay r = sample();
  // With the end on 6006, 6007 is the earliest tick such a click can have; one on the end tick
  // itself is refused, as the ClickOnTheEndTick case shows.
  r.events.push_back({6007, InputChange::Sound, Key::Space});
  r.events.push_back({6100, InputChange::Bgm, Key::Space});
  const std::string text = formatReplay(r);
  EXPECT_TRUE(text.starts_with("reppora 3\n")) << text;
  // The end line is not among the events but comes from endTick, and has to be written between the
  // events of ticks 70 and 6007.
  EXPECT_TRUE(text.ends_with("\n70 menu bgm\n6006 end\n6007 menu sound\n6100 menu bgm\n")) << text;
  ReplayParseResult parsed = parseReplay(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // The two clicks come back in the same list as the events of play, and endTick stays 6006
  // although later ticks follow it.
  expectSame(parsed.replay, r);
}

// A file written before the switches were recorded has none, which leaves
// its game to the viewer's; written again it stays a file of its version.
TEST(ReplayFile, VersionOneIsReadWithoutSwitchesAndWrittenBackAsItWas) {
  const std::string v1 =
      "reppora 1\nstart 10236 26/07/07\ncarry 1 0 0 1 3 2\nentry 345 くぬ\n1 down space\n2 up space\n"
      "40 menu pause\n6006 end\n";
  ReplayParseResult parsed = parseReplay(v1);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_FALSE(parsed.replay.switches.has_value());
  // Three events from four lines, as the end line sets endTick and adds no event.
  EXPECT_EQ(parsed.replay.events.size(), 3u);
  EXPECT_EQ(parsed.replay.endTick, 6006);
  // Compared byte for byte, so the first line must say version 1 again and no switches line may
  // slip in after carry.
  EXPECT_EQ(formatReplay(parsed.replay), v1);
}

TEST(ReplayFile, CommentsBlankLinesAndCrLfAreAccepted) {
  std::string text = formatReplay(sample());
  // The comment and the blank line put the version line third, so the reader has to pass over both
  // before it looks for the header.
  std::string crlf = "# shared by a friend\r\n\r\n";
  // The carriage return added to each line must not stick to the last field: on the entry line it
  // would become part of the name, and expectSame would find it.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  ReplayParseResult parsed = parseReplay(crlf);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  expectSame(parsed.replay, sample());
}

// The text as read from a file, in blocks of any size: every line split
// between two blocks, one byte a block, and the events left out.
ReplayParseResult readInBlocks(std::string_view text, size_t size, ReplayEvents events = ReplayEvents::Kept) {
  ReplayReader reader(events);
  for (size_t at = 0; at < text.size(); at += size) {
    if (!reader.take(text.substr(at, size))) break;
  }
  return reader.finish();
}

// split may run from 0 to text.size(), where one of the blocks is empty; beyond that substr would
// throw.
ReplayParseResult readInTwo(std::string_view text, size_t split) {
  ReplayReader reader;
  if (reader.take(text.substr(0, split))) reader.take(text.substr(split));
  return reader.finish();
}

TEST(ReplayFile, ReadInBlocksReadsAsTheWholeText) {
  std::string crlf = "# shared by a friend\r\n\r\n";
  for (char c : formatReplay(sample())) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string unended = formatReplay(sample());
  // Without its line break the end line is still open when the last block has been taken, so it
  // falls to finish() to read it.
  unended.pop_back();
  // The fourth text has a blank line and a comment between the events and the end line, and stops
  // on a carriage return that no line feed follows.
  const std::string texts[] = {formatReplay(sample()), crlf, unended,
                               "reppora 1\nstart 10236 26/07/07\ncarry 1 0 0 1 3 2\nentry 345 くぬ\n1 down space\n"
                               "2 up space\n40 menu pause\n\n# the end\n6006 end\r"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // The reference for the reads below. It must succeed first, or they would be compared with a
    // replay that was never filled in.
    const ReplayParseResult whole = parseReplay(text);
    ASSERT_TRUE(whole.ok()) << whole.error;
    // Goes through every byte position, so a split also falls inside the three bytes of a kana
    // and, in the second text, between a carriage return and its line feed.
    for (size_t split = 0; split <= text.size(); ++split) {
      const ReplayParseResult read = readInTwo(text, split);
      ASSERT_TRUE(read.ok()) << "split at " << split << ": " << read.error;
      expectSame(read.replay, whole.replay);
    }
    for (size_t size : {1, 2, 7}) {
      const ReplayParseResult read = readInBlocks(text, size);
      ASSERT_TRUE(read.ok()) << "blocks of " << size << ": " << read.error;
      expectSame(read.replay, whole.replay);
    }
    // Leaving the events out must not leave out the rest: the head and endTick are still expected,
    // while the list stays empty.
    const ReplayParseResult checked = readInBlocks(text, 3, ReplayEvents::CheckedOnly);
    ASSERT_TRUE(checked.ok()) << checked.error;
    EXPECT_TRUE(checked.replay.events.empty());
    // A copy without its events stands for what CheckedOnly should give, so expectSame can compare
    // all the other fields.
    Replay expected = whole.replay;
    expected.events.clear();
    expectSame(checked.replay, expected);
  }
}

TEST(ReplayFile, LineBreaksInTheNameStayOnItsLine) {
  Replay r = sample();
  // Written raw, the line feed would end the entry line early and leave c to be read as an event.
  // Each break is replaced by a full-width question mark, so the name read back differs from the
  // one given.
  r.name = "a\rb\nc";
  ReplayParseResult parsed = parseReplay(formatReplay(r));
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.replay.name, "a？b？c");
}

// One damaged text and the whole message it must give. The name becomes part of the test's name,
// so it has to be unique and made of letters and digits. A text that starts with + has that sign
// replaced by kHead.
struct Damage {
  const char* name;
  const char* text;
  const char* error;
};

constexpr const char* kHead = "reppora 1\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nentry 4 x\n";

class ReplayDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(ReplayDamage, IsRefusedWithItsLine) {
  std::string text = GetParam().text;
  // Only the first character is taken off, so "+-1 down space" goes on after the head as "-1 down
  // space", a tick below zero.
  if (text.starts_with("+")) text = kHead + text.substr(1);
  ReplayParseResult parsed = parseReplay(text);
  EXPECT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.error, GetParam().error);
}

// Read in blocks, and with the events only checked, as the top ten's
// index reads the files.
TEST_P(ReplayDamage, IsRefusedWithItsLineWhateverTheBlocks) {
  // The text is put together as in the test above, so both ways of reading face the same bytes and
  // must give the same message.
  std::string text = GetParam().text;
  if (text.starts_with("+")) text = kHead + text.substr(1);
  for (ReplayEvents events : {ReplayEvents::Kept, ReplayEvents::CheckedOnly}) {
    // With both event modes this makes six reads of each case. CheckedOnly has to find faults in
    // events too, such as ticks out of order, although it does not keep them.
    for (size_t size : {1, 2, 5}) EXPECT_EQ(readInBlocks(text, size, events).error, GetParam().error) << size;
  }
}

// The line in a message counts from the top of the whole text, head included. Where the text
// merely stops too soon, as in NoEndLine, there is no line to blame and the message names none.
// The lambda at the end turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayDamage,
    ::testing::Values(
        Damage{"Empty", "", "empty file"},
        Damage{"LaterVersion", "reppora 4\nstart 0 26/12/18\n", "line 1: made by version 4 of the game; this is version 3"},
        Damage{"VersionZero", "reppora 0\nstart 0 26/12/18\n", "line 1: made by version 0 of the game; this is version 3"},
        Damage{"NoSwitchesInVersionTwo", "reppora 2\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nentry 4 x\n",
               "line 4: expected switches and two of 0 or 1"},
        Damage{"SwitchOfTwo", "reppora 2\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nswitches 1 2\n",
               "line 4: expected switches and two of 0 or 1"},
        Damage{"OneSwitch", "reppora 2\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nswitches 1\n",
               "line 4: expected switches and two of 0 or 1"},
        Damage{"SwitchesInVersionOne", "reppora 1\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nswitches 1 1\n",
               "line 4: expected entry SCORE NAME"},
        Damage{"SwitchClickInVersionOne", "+1 down space\n5 menu bgm\n9 end\n", "line 6: unknown event"},
        Damage{"UnknownMenuItem", "reppora 2\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nswitches 1 1\nentry 4 x\n"
               "1 down space\n5 menu aid\n9 end\n", "line 7: unknown event"},
        Damage{"NotAReplay", "date 26/12/18\n1 down space\n", "line 1: not a replay of this game"},
        Damage{"DateWithDashes", "reppora 1\nstart 0 26-12-18\n", "line 2: expected start DRAWS YY/MM/DD"},
        Damage{"NegativeDraws", "reppora 1\nstart -5 26/12/18\n", "line 2: expected start DRAWS YY/MM/DD"},
        Damage{"CarryOfFive", "reppora 1\nstart 0 26/12/18\ncarry 0 0 0 0 0\n", "line 3: expected carry and six numbers"},
        Damage{"CarryOutOfRange", "reppora 1\nstart 0 26/12/18\ncarry 0 0 0 0 0 40000\n", "line 3: expected carry and six numbers"},
        Damage{"EntryWithoutScore", "reppora 1\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nentry many\n", "line 4: expected entry SCORE NAME"},
        Damage{"UnknownEvent", "+1 down space\n5 jump space\n9 end\n", "line 6: unknown event"},
        Damage{"UnknownKey", "+1 down space\n5 down shift\n9 end\n", "line 6: expected left, right, down or space"},
        Damage{"TicksOutOfOrder", "+1 down space\n5 up space\n3 down left\n9 end\n", "line 7: events must be in tick order"},
        Damage{"TickZero", "+0 down space\n9 end\n", "line 5: expected a tick number of 1 or more"},
        Damage{"FirstTickNotOne", "+2 down space\n9 end\n", "line 5: the game must start with 1 down space"},
        Damage{"FirstKeyNotSpace", "+1 down left\n9 end\n", "line 5: the game must start with 1 down space"},
        Damage{"EndTooEarly", "+1 down space\n1 end\n", "line 6: the game ends on tick 2 at the earliest"},
        Damage{"LineAfterEnd", "+1 down space\n9 end\n10 up space\n", "line 7: nothing may follow the end line"},
        Damage{"KeyAfterEnd", "reppora 3\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nswitches 1 1\nentry 4 x\n"
               "1 down space\n9 end\n10 up space\n", "line 8: only menu bgm and menu sound may follow the end line"},
        Damage{"PauseAfterEnd", "reppora 3\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nswitches 1 1\nentry 4 x\n"
               "1 down space\n9 end\n10 menu pause\n", "line 8: only menu bgm and menu sound may follow the end line"},
        Damage{"ClickOnTheEndTick", "reppora 3\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nswitches 1 1\nentry 4 x\n"
               "1 down space\n9 end\n9 menu sound\n", "line 8: a click after the end comes after its tick"},
        Damage{"NoEndLine", "+1 down space\n2 up space\n", "the file ends before its end line"},
        Damage{"HeadOnly", "reppora 1\nstart 0 26/12/18\n", "the file ends before its end line"},
        // Numbers no game produces, which would overflow the counters they
        // are added to or put the game in a state its rules never reach.
        Damage{"HugeDraws", "reppora 1\nstart 9223372036854775807 26/12/18\n",
               "line 2: more draws than a game can take: 9223372036854775807"},
        Damage{"CarriedFlagOfTwo", "reppora 1\nstart 0 26/12/18\ncarry 0 0 2 0 0 0\n", "line 3: the first four carried fields are 0 or 1"},
        Damage{"MoveRepeatOfFour", "reppora 1\nstart 0 26/12/18\ncarry 0 0 0 0 4 0\n", "line 3: the repeat counts are 0 to 3"},
        Damage{"NegativeTurnRepeat", "reppora 1\nstart 0 26/12/18\ncarry 0 0 0 0 0 -1\n", "line 3: the repeat counts are 0 to 3"},
        Damage{"NegativeScore", "reppora 1\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nentry -4 x\n",
               "line 4: a game's score is never negative"},
        Damage{"HugeTick", "+1 down space\n9223372036854775807 end\n", "line 6: a tick beyond any game's: 9223372036854775807"},
        // One past each limit, and the first number below zero.
        Damage{"DrawsOnePastTheLimit", "reppora 1\nstart 281474976710657 26/12/18\n",
               "line 2: more draws than a game can take: 281474976710657"},
        Damage{"TickOnePastTheLimit", "+1 down space\n1099511627777 end\n",
               "line 6: a tick beyond any game's: 1099511627777"},
        Damage{"KeyTickOnePastTheLimit", "+1 down space\n1099511627777 up space\n",
               "line 6: a tick beyond any game's: 1099511627777"},
        Damage{"DrawsOfMinusOne", "reppora 1\nstart -1 26/12/18\n", "line 2: expected start DRAWS YY/MM/DD"},
        Damage{"ScoreOfMinusOne", "reppora 1\nstart 0 26/12/18\ncarry 0 0 0 0 0 0\nentry -1 x\n",
               "line 4: a game's score is never negative"},
        Damage{"TickOfMinusOne", "+-1 down space\n9 end\n", "line 5: expected a tick number of 1 or more"}),
    [](const ::testing::TestParamInfo<Damage>& c) { return std::string(c.param.name); });

// The largest numbers a file may hold are read as they are: the limits
// refuse only what lies beyond them.
TEST(ReplayFile, NumbersAtTheLimitsAreAccepted) {
  // The last key event and the end share the largest tick, so this also shows that an event may
  // fall on the end tick itself.
  const std::string text = "reppora 1\nstart 281474976710656 26/12/18\ncarry 0 0 0 0 0 0\nentry 0 x\n"
                           "1 down space\n1099511627776 up space\n1099511627776 end\n";
  ReplayParseResult parsed = parseReplay(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.replay.draws, kMaxReplayDraws);
  // Checked against the number as well as the constant, so that a changed kMaxReplayDraws cannot
  // pass unnoticed. 1 << 48 is the 281474976710656 in the text, and needs a long of 64 bits.
  EXPECT_EQ(parsed.replay.draws, 1L << 48);
  ASSERT_EQ(parsed.replay.events.size(), 2u);
  EXPECT_EQ(parsed.replay.events[1].tick, 1L << 40);
  EXPECT_EQ(parsed.replay.endTick, kMaxReplayTick);
  EXPECT_EQ(parsed.replay.endTick, 1L << 40);
  EXPECT_EQ(parsed.replay.score, 0);

  // The lower limit, next to the EndTooEarly case: an end on tick 1 is refused, one on tick 2 is
  // read.
  ReplayParseResult earliest = parseReplay(std::string(kHead) + "1 down space\n2 end\n");
  ASSERT_TRUE(earliest.ok()) << earliest.error;
  EXPECT_EQ(earliest.replay.endTick, 2) << "the game that ends on its first play tick";
}

// A replay puts a fresh generator where the recorded one stood by skipping
// the draws taken before the game, however many.
TEST(ReplayGenerator, SkippingStandsWhereDrawingStands) {
  // 0 must leave the generator as new, and 1 must equal a single draw. The two largest are 8388613
  // and 16777221, far enough to show a skip that goes wrong only over long distances.
  for (long n : {0L, 1L, 977L, (1L << 23) + 5, (1L << 24) + 5}) {
    // Made anew for each n, so both start from the same state and nothing carries over from the
    // round before.
    LcgRandom drawn, skipped;
    for (long i = 0; i < n; ++i) drawn.next();
    skipped.skip(n);
    // Skipped draws count as taken, so a later reading of draws() is the same as if next() had
    // been called n times.
    EXPECT_EQ(skipped.draws(), n);
    // The state is compared through what it produces: five draws in a row must agree, as one alone
    // could match by chance.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(skipped.next(), drawn.next()) << n;
  }
}

}  // namespace
