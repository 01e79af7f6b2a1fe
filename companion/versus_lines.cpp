/*
 * Holds the companion's lines for a match and chooses one for a given moment. versusMessage gets
 * the moment's table from versusMessages, then indexes it by chain length or by a random draw. The
 * tables are constants with static storage, so returned spans and pointers stay valid.
 */
#include "companion/versus_lines.h"

#include <algorithm>

#include "core/random.h"

namespace {

// The second value is the faceTimer start: by updateCompanion's test, 40 allows random remarks on
// the next tick, 0 only after 40 more.
constexpr Message kStart[] = {
    {4, 0, GameText::tr("ポルタン\n" "しょうぶだよ！")},
    {1, 0, GameText::tr("くぬ\n" "まけないよ～！")},
    {2, 0, GameText::tr("ポルタン\n" "てかげんしてね")},
};
// By the chain's length, 1 to 5 waves.
constexpr Message kHerChain[kVersusChainLines] = {
    {2, 40, GameText::tr("えいっ！\n")},
    {2, 40, GameText::tr("くぬの\n" "れんさだよ！")},
    {3, 40, GameText::tr("えへへ\n" "くぬ すごい？")},
    {4, 40, GameText::tr("くぬ\n" "ぜっこうちょう！")},
    {4, 40, GameText::tr("くぬの\n" "ひっさつわざ！")},
};
// versusMessage clamps to kVersusChainLines, not to the table's size, so the two must stay equal.
constexpr Message kYourChain[kVersusChainLines] = {
    {0, 40, GameText::tr("ポルタン\n" "やるね！")},
    {6, 40, GameText::tr("わわっ\n" "れんさだ～！")},
    {6, 40, GameText::tr("ポルタン\n" "すごすぎ～！")},
    {5, 40, GameText::tr("そんなの\n" "ずるい～！")},
    {5, 40, GameText::tr("ポルタン\n" "てかげんして～")},
};
// Tables without a fixed size may grow freely, but a new row changes which line a given draw
// selects.
constexpr Message kSent[] = {
    {2, 40, GameText::tr("おじゃま\n" "いくよ～！")},
    {4, 40, GameText::tr("ポルタンに\n" "プレゼント！")},
    {1, 40, GameText::tr("それっ！\n" " それっ！")},
};
constexpr Message kReceived[] = {
    {6, 40, GameText::tr("きゃっ！\n" "ふってきた～！")},
    {6, 40, GameText::tr("ポルタン\n" "いじわる～！")},
    {5, 40, GameText::tr("うう～\n" "おもたいよ～")},
};
constexpr Message kHerTrouble[] = {
    {6, 0, GameText::tr("あわわ\n" "いっぱいだよ～")},
    {6, 0, GameText::tr("くぬ\n" "ピンチ！")},
    {5, 0, GameText::tr("たすけて～！\n")},
};
constexpr Message kYourTrouble[] = {
    {0, 0, GameText::tr("ポルタン\n" "大丈夫？")},
    {2, 0, GameText::tr("くぬの\n" "かちかな？")},
    {1, 0, GameText::tr("ポルタン\n" "あきらめないで！")},
};
constexpr Message kSheWins[] = {
    {4, 0, GameText::tr("やった～！\n" "くぬの かち！")},
    {3, 0, GameText::tr("えへへ\n" "またあそぼ！")},
};
constexpr Message kSheLoses[] = {
    {5, 0, GameText::tr("うぇ～ん！\n" "まけちゃった～")},
    {7, 0, GameText::tr("ポルタン\n" "つよいね！")},
};
constexpr Message kDraw[] = {
    {7, 0, GameText::tr("ひきわけ\n" "だね！")},
    {2, 0, GameText::tr("もういっかい\n" "しょうぶ！")},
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
    // Chain moments return before any draw, so they leave the generator's sequence untouched.
    if (chain < 1) return nullptr;
    // Chain 1 takes row 0; chain 7 is cut to 5 and takes row 4.
    return &table[static_cast<size_t>(std::min(chain, kVersusChainLines) - 1)];
  }
  // Exactly one draw: with three rows, r = 0.5 gives Int(1.5) = 1, the second row.
  return &table[static_cast<size_t>(rnd.pick(static_cast<int16_t>(table.size())))];
}
