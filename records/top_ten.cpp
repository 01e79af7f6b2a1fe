/*
 * Keeps the ranking as parallel name and score arrays in GameState, highest score first.
 * startNameEntry leaves the rank it found in newRank, and confirmName relies on it, so it must run
 * first.
 */
#include "records/top_ten.h"

#include "core/game.h"
#include "core/game_text.h"
#include "core/host.h"

namespace {

constexpr const char* kRankMessages[kRanks] = {
    GameText::tr("ポルタン！1番よ！だーい好き！").japanese,
    GameText::tr("ポルタン！２番！おしーい！").japanese,
    GameText::tr("ポルタン！３番！くぬ感激! ").japanese,
    GameText::tr("ポルタン！４番！すごーい！").japanese,
    GameText::tr("ポルタン！５番！うれしいよ！").japanese,
    GameText::tr("ポルタン！６番だって！おめでと！").japanese,
    GameText::tr("ポルタン！７番！がんばったね！").japanese,
    GameText::tr("ポルタン！８番いい線いってる～！").japanese,
    GameText::tr("ポルタン！９番！大満足！").japanese,
    GameText::tr("ポルタン！入れてよかったね！").japanese,
};

constexpr int kNameLength = 10;

}  // namespace

void defaultRanking(GameState& s) {
  for (int i = 0; i < kRanks; ++i) {
    s.hiName[i] = "だよん";
    s.hiScore[i] = static_cast<int16_t>(300 - 20 * i);
  }
}

void startNameEntry(Game& g) {
  GameState& s = g.s;
  if (s.score <= s.hiScore[kRanks - 1]) return;
  // The score is known to beat the last entry, so the search stops within the table. Equal scores
  // are passed, which puts a tie below the older entry.
  int16_t rank = 0;
  while (s.hiScore[rank] >= s.score) ++rank;
  s.newRank = rank;
  g.nameEntry.showNameEntry(kRankMessages[rank]);
}

void confirmName(Game& g, std::string_view name) {
  GameState& s = g.s;
  // Moving from the bottom up copies each entry before it is overwritten; at the last rank nothing
  // moves.
  for (int i = kRanks - 2; i >= s.newRank; --i) {
    s.hiScore[i + 1] = s.hiScore[i];
    s.hiName[i + 1] = s.hiName[i];
  }
  s.hiScore[s.newRank] = s.score;
  s.hiName[s.newRank] = firstCharacters(name, kNameLength);
  g.nameEntry.hideNameEntry();
}

std::string firstCharacters(std::string_view text, int n) {
  size_t end = 0;
  for (int count = 0; end < text.size() && count < n; ++count) {
    // Continuation bytes (10xxxxxx) belong to the character before them, so none is cut in half.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}
