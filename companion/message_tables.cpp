#include "companion/message_tables.h"

namespace {

// `dateMessage` first looks for the exact month and day, and makes no draw when it finds one.
// Otherwise it takes the month's null-day rows: the first with draw 0 wins at once, else one
// number is drawn, using the first such row's `draw`. So those rows must share one `draw` and
// cover 0 to `draw` - 1, or a draw could end in null. In August a drawn 2 gives the fireworks row.
// Months and days are compared as text, so they need their leading zero.
constexpr DateRow kDateRows[] = {
    // month, day (null: any other day), extra draw, drawn value, {face, faceTimer, lines}
    {"01", "01", 0, 0, {7, 0, GameText::tr("ポルタン\n" "明けまして\n" "おめでと！")}},
    {"01", "15", 0, 0, {0, 0, GameText::tr("くぬも\n" "早く\n" "大人になりたいな")}},
    {"01", nullptr, 0, 0, {0, 0, GameText::tr("ポルタン\n" "みかん食べよ！\n")}},
    {"02", "14", 0, 0, {0, 0, GameText::tr("ポルタンに\n" "チョコレート！\n")}},
    {"02", nullptr, 0, 0, {0, 0, GameText::tr("ポルタン\n" "雪だよ！\n")}},
    {"03", "03", 0, 0, {0, 0, GameText::tr("わーい\n" "おひなさま\n" " おひなさま！")}},
    {"03", nullptr, 0, 0, {6, 0, GameText::tr("ポルタン\n" "寒いね～！\n")}},
    {"04", "01", 0, 0, {0, 0, GameText::tr("くぬ\n" "ポルタンのこと\n" "嫌いだよ！")}},
    {"04", nullptr, 0, 0, {0, 0, GameText::tr("ポルタン\n" "お花見いこ～よ！\n")}},
    {"05", "05", 0, 0, {0, 0, GameText::tr("かぶと\n" " かぶと！\n")}},
    {"05", nullptr, 0, 0, {0, 0, GameText::tr("ポルタン\n" "お散歩いこ！\n")}},
    {"06", nullptr, 0, 0, {0, 0, GameText::tr("最近\n" "雨が多いね～！\n")}},
    {"07", "07", 0, 0, {7, 0, GameText::tr("くぬの\n" "お願いが\n" "叶いますように")}},
    {"07", nullptr, 2, 0, {6, 0, GameText::tr("ポルタン\n" "あついね\n")}},
    {"07", nullptr, 2, 1, {0, 0, GameText::tr("ポルタン\n" "山にいこうね！\n")}},
    {"08", nullptr, 4, 0, {4, 0, GameText::tr("ポルタン\n" "スイカ\n" " スイカ！")}},
    {"08", nullptr, 4, 1, {6, 0, GameText::tr("くぬ\n" "なつバテ\n")}},
    {"08", nullptr, 4, 2, {2, 0, GameText::tr("ポルタン！\n" "花火\n" "きれいね")}},
    {"08", nullptr, 4, 3, {1, 0, GameText::tr("ポルタン\n" "海に行こ！\n")}},
    {"09", "27", 0, 0, {3, 0, GameText::tr("お月様\n" "きれいね～\n")}},
    {"09", nullptr, 0, 0, {0, 0, GameText::tr("ポルタン\n" "なつももう\n" "終わりだね")}},
    {"10", nullptr, 3, 0, {0, 0, GameText::tr("ポルタン\n" "だんだんさむく\n" "なってきたね")}},
    {"10", nullptr, 3, 1, {0, 0, GameText::tr("もう\n" "あきだね\n")}},
    {"10", nullptr, 3, 2, {0, 0, GameText::tr("ポルタン\n" "みて もみじ\n")}},
    {"11", "11", 0, 0, {0, 0, GameText::tr("今日は\n" "ピーナッツの日\n" "なんだって")}},
    {"11", "15", 0, 0, {0, 0, GameText::tr("くぬも\n" "冬服だよ\n")}},
    {"11", nullptr, 0, 0, {0, 0, GameText::tr("冬の足音が\n" "聞こえてきます\n")}},
    {"12", "24", 0, 0, {4, 0, GameText::tr("ポルタン\n" "サンタ、サンタ\n")}},
    {"12", "31", 0, 0, {0, 0, GameText::tr("今年も終わりと\n" "思うと少し\n" "さびしいね")}},
    {"12", nullptr, 0, 0, {0, 0, GameText::tr("師走だね\n" "\n")}},
};

}  // namespace

// The span takes its length from the array, so a new date row needs no count changed elsewhere.
const std::span<const DateRow> kDateMessages{kDateRows};

const Message kCheers[5] = {
    {1, 0, GameText::tr("れっぽら！\n" " れっぽら！\n" "  ポルタン！")},
    {1, 0, GameText::tr("フレ！フレ！\n" "ポルタン！")},
    {1, 0, GameText::tr("ポルタン！\n" "それ！ ポルタン！")},
    {1, 0, GameText::tr("ポルタン！\n" "いつもありがと！")},
    {1, 0, GameText::tr("ガンバ！\n" " ガンバ！")},
};

// After the fifth score milestone `loveTalk` is 5, one past the last column, so it cannot be used
// as the column index unchecked. Repeated cells keep a variant's wording the same across columns.
const Message kAffection[5][5] = {
    {
        {0, 0, GameText::tr("ポルタン！\n" "ガンバ！")},
        {0, 0, GameText::tr("くぬ\n" "たのしい！")},
        {0, 0, GameText::tr("くぬ\n" "たのしい！")},
        {0, 0, GameText::tr("くぬ\n" "しあわせ！")},
        {0, 0, GameText::tr("くぬ\n" "しあわせ")},
    },
    {
        {0, 0, GameText::tr("はりきって\n" "いこう！")},
        {0, 0, GameText::tr("ポルタン\n" "そこそこ！")},
        {0, 0, GameText::tr("ポルタン\n" "そこそこ！")},
        {0, 0, GameText::tr("ポルタン\n" "いい調子！")},
        {0, 0, GameText::tr("ポルタン\n" "大好き！")},
    },
    {
        {0, 0, GameText::tr("くぬのこと\n" "好き？")},
        {0, 0, GameText::tr("くぬのこと\n" "好き？")},
        {0, 0, GameText::tr("くぬのこと\n" "好き？")},
        {0, 0, GameText::tr("くぬのこと\n" "好き？")},
        {0, 0, GameText::tr("くぬのこと\n" "好き？")},
    },
    {
        {0, 0, GameText::tr("くぬ\n" "応援するね")},
        {0, 0, GameText::tr("くぬね\n" " くぬね")},
        {0, 0, GameText::tr("ポルタン\n" "ガッツでね")},
        {0, 0, GameText::tr("くぬ\n" "うれしい！")},
        {0, 0, GameText::tr("くぬ\n" "うれしいよ")},
    },
    {
        {0, 0, GameText::tr("くぬ あのね\n")},
        {0, 0, GameText::tr("くぬ あのね\n")},
        {0, 0, GameText::tr("くぬ あのね\n")},
        {0, 0, GameText::tr("くぬ あのね\n")},
        {0, 0, GameText::tr("れっぽら\n" "ポルタン")},
    },
};

const Message kWorries[5] = {
    {6, 0, GameText::tr("ポルタン！\n" "がんばって～！")},
    {6, 0, GameText::tr("どんまい！\n" "どんまい！")},
    {6, 0, GameText::tr("ポルタン\n" "大丈夫？")},
    {6, 0, GameText::tr("負けるな！\n" "負けるな！")},
    {6, 0, GameText::tr("だめ！だめ～！\n")},
};

// Entry 0 belongs to a chain of 1, so a chain of 3 reads index 2.
const Message kChainMessages[7] = {
    {2, 40, GameText::tr("ガンバ！\n")},
    {3, 40, GameText::tr("すご～い！\n")},
    {2, 40, GameText::tr("やるね！\n")},
    {4, 40, GameText::tr("ポルタン\n" " すてき！")},
    {3, 40, GameText::tr("ポルタン\n" "最高！")},
    {4, 40, GameText::tr("くぬ\n" "かんげき！")},
    {4, 40, GameText::tr("ポルタン\n" "大好き！")},
};

// Thresholds must rise, because a stage waits for the one before it. With 49 cleared, 49 / 10 is 4
// and nothing shows; 50 gives 5, shows the first message and moves `levelTalk` to 1.
const Milestone kLevelMilestones[4] = {
    {5, {2, 0, GameText::tr("レベル５だよ～！\n")}},
    {10, {1, 0, GameText::tr("ポルタン\n" "レベル１０クリア")}},
    {20, {0, 0, GameText::tr("レベル２０クリア\n" "すごーい!")}},
    {30, {4, 0, GameText::tr("ポルタン！\n" "レベル３０！３０")}},
};

// The comparison is strict, unlike the level table's: a score of 50 shows nothing, 51 does.
const Milestone kScoreMilestones[5] = {
    {50, {7, 0, GameText::tr("ポルタン\n" "ありがと")}},
    {100, {3, 0, GameText::tr("ポルタン\n" "うれしい！")}},
    {200, {4, 0, GameText::tr("こんな わたしを\n" "愛してくれて\n" "ありがとう")}},
    {300, {7, 6, GameText::tr("ポルタン\n" "大好き")}},
    {1000, {7, 6, GameText::tr("くぬだけでなく\n" "他のひとも\n" "大切にしてあげて")}},
};

const Message kGameOverMessage = {5, 0, GameText::tr("うぇ～ん！\n" "ポルタ～ン！")};
const Message kPauseMessage = {0, 40, GameText::tr("ゆっくり休んでね\n" "ポルタン")};
