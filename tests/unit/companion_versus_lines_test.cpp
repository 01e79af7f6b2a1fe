// Her lines in a versus match: a chain's line by its length without a draw,
// every other moment's line drawn from its table, and every line one she can
// show in the bubble.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "companion/versus_lines.h"
#include "support/scripted_random.h"

namespace {

constexpr VersusMoment kDrawnMoments[] = {VersusMoment::Start,      VersusMoment::Sent,        VersusMoment::Received,
                                          VersusMoment::HerTrouble, VersusMoment::YourTrouble, VersusMoment::SheWins,
                                          VersusMoment::SheLoses,   VersusMoment::Draw};
constexpr VersusMoment kChainMoments[] = {VersusMoment::HerChain, VersusMoment::YourChain};

// Characters, not bytes: every full-width character is three bytes of UTF-8.
int characters(std::string_view text) {
  int n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(VersusLines, AChainSaysTheLineOfItsLengthAndDrawsNothing) {
  for (VersusMoment moment : kChainMoments) {
    const auto table = versusMessages(moment);
    ASSERT_EQ(table.size(), static_cast<size_t>(kVersusChainLines));
    ScriptedRandom rnd;
    EXPECT_EQ(versusMessage(moment, 0, rnd), nullptr);
    for (int chain = 1; chain <= 8; ++chain) {
      const int row = std::min(chain, kVersusChainLines) - 1;
      EXPECT_EQ(versusMessage(moment, chain, rnd), &table[row]) << "chain " << chain;
    }
    EXPECT_EQ(rnd.draws(), 0);
  }
}

TEST(VersusLines, EveryOtherMomentDrawsEachOfItsLinesWithOneDraw) {
  for (VersusMoment moment : kDrawnMoments) {
    const auto table = versusMessages(moment);
    ASSERT_GE(table.size(), 2u) << static_cast<int>(moment);
    for (size_t i = 0; i < table.size(); ++i) {
      ScriptedRandom rnd;
      rnd.push((i + 0.5) / table.size());
      EXPECT_EQ(versusMessage(moment, 3, rnd), &table[i]) << static_cast<int>(moment) << " row " << i;
      EXPECT_EQ(rnd.draws(), 1);
    }
  }
}

// Faces 0 to 7, a first line that says something, and no line wider than
// the bubble holds at the message size (nine characters, as the game's
// longest line).
TEST(VersusLines, EveryLineFitsTheBubble) {
  for (int m = 0; m <= static_cast<int>(VersusMoment::Draw); ++m) {
    for (const Message& message : versusMessages(static_cast<VersusMoment>(m))) {
      EXPECT_GE(message.face, 0);
      EXPECT_LE(message.face, 7);
      const std::string_view text = message.text.japanese;
      EXPECT_GT(characters(std::string(text.substr(0, text.find('\n')))), 0) << text;
      EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 2) << text;
      for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        EXPECT_LE(characters(std::string(text.substr(start, end - start))), 9) << text;
        start = end + 1;
      }
    }
  }
}

}  // namespace
