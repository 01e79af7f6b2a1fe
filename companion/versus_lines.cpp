#include "companion/versus_lines.h"

#include <algorithm>

#include "core/random.h"

namespace {

constexpr Message kStart[] = {
    {4, 0, {"ポルタン", "しょうぶだよ！"}},
    {1, 0, {"くぬ", "まけないよ～！"}},
    {2, 0, {"ポルタン", "てかげんしてね"}},
};
// By the chain's length, 1 to 5 waves.
constexpr Message kHerChain[kVersusChainLines] = {
    {2, 40, {"えいっ！", kEmptyLine}},
    {2, 40, {"くぬの", "れんさだよ！"}},
    {3, 40, {"えへへ", "くぬ すごい？"}},
    {4, 40, {"くぬ", "ぜっこうちょう！"}},
    {4, 40, {"くぬの", "ひっさつわざ！"}},
};
constexpr Message kYourChain[kVersusChainLines] = {
    {0, 40, {"ポルタン", "やるね！"}},
    {6, 40, {"わわっ", "れんさだ～！"}},
    {6, 40, {"ポルタン", "すごすぎ～！"}},
    {5, 40, {"そんなの", "ずるい～！"}},
    {5, 40, {"ポルタン", "てかげんして～"}},
};
constexpr Message kSent[] = {
    {2, 40, {"おじゃま", "いくよ～！"}},
    {4, 40, {"ポルタンに", "プレゼント！"}},
    {1, 40, {"それっ！", " それっ！"}},
};
constexpr Message kReceived[] = {
    {6, 40, {"きゃっ！", "ふってきた～！"}},
    {6, 40, {"ポルタン", "いじわる～！"}},
    {5, 40, {"うう～", "おもたいよ～"}},
};
constexpr Message kHerTrouble[] = {
    {6, 0, {"あわわ", "いっぱいだよ～"}},
    {6, 0, {"くぬ", "ピンチ！"}},
    {5, 0, {"たすけて～！", kEmptyLine}},
};
constexpr Message kYourTrouble[] = {
    {0, 0, {"ポルタン", "大丈夫？"}},
    {2, 0, {"くぬの", "かちかな？"}},
    {1, 0, {"ポルタン", "あきらめないで！"}},
};
constexpr Message kSheWins[] = {
    {4, 0, {"やった～！", "くぬの かち！"}},
    {3, 0, {"えへへ", "またあそぼ！"}},
};
constexpr Message kSheLoses[] = {
    {5, 0, {"うぇ～ん！", "まけちゃった～"}},
    {7, 0, {"ポルタン", "つよいね！"}},
};
constexpr Message kDraw[] = {
    {7, 0, {"ひきわけ", "だね！"}},
    {2, 0, {"もういっかい", "しょうぶ！"}},
};

}  // namespace

std::span<const Message> versusMessages(VersusMoment moment) {
  switch (moment) {
    case VersusMoment::Start: return kStart;
    case VersusMoment::HerChain: return kHerChain;
    case VersusMoment::YourChain: return kYourChain;
    case VersusMoment::Sent: return kSent;
    case VersusMoment::Received: return kReceived;
    case VersusMoment::HerTrouble: return kHerTrouble;
    case VersusMoment::YourTrouble: return kYourTrouble;
    case VersusMoment::SheWins: return kSheWins;
    case VersusMoment::SheLoses: return kSheLoses;
    case VersusMoment::Draw: return kDraw;
  }
  return {};
}

const Message* versusMessage(VersusMoment moment, int chain, Random& rnd) {
  const std::span<const Message> table = versusMessages(moment);
  if (moment == VersusMoment::HerChain || moment == VersusMoment::YourChain) {
    if (chain < 1) return nullptr;
    return &table[static_cast<size_t>(std::min(chain, kVersusChainLines) - 1)];
  }
  return &table[static_cast<size_t>(rnd.pick(static_cast<int16_t>(table.size())))];
}
