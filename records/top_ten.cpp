#include "records/top_ten.h"

#include "core/game.h"
#include "core/host.h"

namespace {

constexpr std::string_view kRankMessages[kRanks] = {
    "ポルタン！1番よ！だーい好き！",    "ポルタン！２番！おしーい！",       "ポルタン！３番！くぬ感激! ",
    "ポルタン！４番！すごーい！",       "ポルタン！５番！うれしいよ！",     "ポルタン！６番だって！おめでと！",
    "ポルタン！７番！がんばったね！",   "ポルタン！８番いい線いってる～！", "ポルタン！９番！大満足！",
    "ポルタン！入れてよかったね！",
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
  int16_t rank = 0;
  while (s.hiScore[rank] >= s.score) ++rank;
  s.newRank = rank;
  g.nameEntry.showNameEntry(kRankMessages[rank]);
}

void confirmName(Game& g, std::string_view name) {
  GameState& s = g.s;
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
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}
