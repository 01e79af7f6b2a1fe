#include <gtest/gtest.h>

#include <optional>
#include <cctype>
#include <string>
#include <vector>

#include "companion/companion.h"
#include "core/game.h"
#include "support/fake_host.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"

namespace {

using Lines = std::vector<std::string>;

// A value that makes Int(r * n) come out as v.
double drawing(int v, int n) { return (v + 0.5) / n; }

struct DateCase {
  std::string date;
  std::optional<double> extra;  // the value for the month's extra draw
  int16_t face;
  Lines lines;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.date; }

class CompanionDate : public ::testing::TestWithParam<DateCase> {
 protected:
  FakeHost host;
  ScriptedRandom rnd;
  RecordingCanvas canvas;
  Game g{host, rnd, canvas};

  // One tick that makes the date draw succeed; the cheer and affection draws
  // that follow take the fallback and say nothing.
  void tickWithDateRemark(const std::string& date, std::optional<double> extra) {
    host.date = date;
    g.s.faceTimer = 40;
    g.s.face = 3;
    rnd.push(0.0);
    if (extra) rnd.push(*extra);
    updateCompanion(g);
  }
};

TEST_P(CompanionDate, ShowsTheMessageOfTheDay) {
  const DateCase& c = GetParam();
  tickWithDateRemark(c.date, c.extra);
  EXPECT_EQ(g.s.bubble, c.lines);
  EXPECT_EQ(g.s.face, c.face);
  EXPECT_EQ(g.s.faceTimer, 0);
  // Date, cheer and affection draws, and the extra draw only where the month has one.
  EXPECT_EQ(rnd.draws(), c.extra ? 4 : 3);
  EXPECT_TRUE(rnd.queued.empty());
}

const DateCase kDays[] = {
    {"26/01/01", {}, 7, {"ポルタン", "明けまして", "おめでと！"}},
    {"26/01/15", {}, 0, {"くぬも", "早く", "大人になりたいな"}},
    {"26/01/02", {}, 0, {"ポルタン", "みかん食べよ！", ""}},
    {"26/01/31", {}, 0, {"ポルタン", "みかん食べよ！", ""}},
    {"26/02/14", {}, 0, {"ポルタンに", "チョコレート！", ""}},
    {"26/02/01", {}, 0, {"ポルタン", "雪だよ！", ""}},
    {"26/03/03", {}, 0, {"わーい", "おひなさま", " おひなさま！"}},
    {"26/03/14", {}, 6, {"ポルタン", "寒いね～！", ""}},
    {"26/04/01", {}, 0, {"くぬ", "ポルタンのこと", "嫌いだよ！"}},
    {"26/04/10", {}, 0, {"ポルタン", "お花見いこ～よ！", ""}},
    {"26/05/05", {}, 0, {"かぶと", " かぶと！", ""}},
    {"26/05/01", {}, 0, {"ポルタン", "お散歩いこ！", ""}},
    {"26/06/01", {}, 0, {"最近", "雨が多いね～！", ""}},
    {"26/06/06", {}, 0, {"最近", "雨が多いね～！", ""}},
    {"26/07/07", {}, 7, {"くぬの", "お願いが", "叶いますように"}},
    {"26/07/08", drawing(0, 2), 6, {"ポルタン", "あついね", ""}},
    {"26/07/31", drawing(1, 2), 0, {"ポルタン", "山にいこうね！", ""}},
    {"26/08/01", drawing(0, 4), 4, {"ポルタン", "スイカ", " スイカ！"}},
    {"26/08/08", drawing(1, 4), 6, {"くぬ", "なつバテ", ""}},
    {"26/08/15", drawing(2, 4), 2, {"ポルタン！", "花火", "きれいね"}},
    {"26/08/31", drawing(3, 4), 1, {"ポルタン", "海に行こ！", ""}},
    {"26/09/27", {}, 3, {"お月様", "きれいね～", ""}},
    {"26/09/26", {}, 0, {"ポルタン", "なつももう", "終わりだね"}},
    {"26/10/01", drawing(0, 3), 0, {"ポルタン", "だんだんさむく", "なってきたね"}},
    {"26/10/10", drawing(1, 3), 0, {"もう", "あきだね", ""}},
    {"26/10/31", drawing(2, 3), 0, {"ポルタン", "みて もみじ", ""}},
    {"26/11/11", {}, 0, {"今日は", "ピーナッツの日", "なんだって"}},
    {"26/11/15", {}, 0, {"くぬも", "冬服だよ", ""}},
    {"26/11/01", {}, 0, {"冬の足音が", "聞こえてきます", ""}},
    {"26/12/24", {}, 4, {"ポルタン", "サンタ、サンタ", ""}},
    {"26/12/31", {}, 0, {"今年も終わりと", "思うと少し", "さびしいね"}},
    {"26/12/18", {}, 0, {"師走だね", "", ""}},
    // Only characters 4 and 5 and 7 and 8 count: the year and the separators do not.
    {"99-12-24", {}, 4, {"ポルタン", "サンタ、サンタ", ""}},
    // A day missing from the text is "any other day".
    {"26/09", {}, 0, {"ポルタン", "なつももう", "終わりだね"}},
    {"26/07", drawing(1, 2), 0, {"ポルタン", "山にいこうね！", ""}},
};

INSTANTIATE_TEST_SUITE_P(CompanionEveryMonth, CompanionDate, ::testing::ValuesIn(kDays),
                         [](const ::testing::TestParamInfo<DateCase>& c) {
                           std::string name = "Date";
                           for (char ch : c.param.date) name += std::isdigit(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// The date text is read only after a successful date draw.
TEST_F(CompanionDate, NoDateRemarkWhenTheDrawFails) {
  host.date = "26/08/01";
  g.s.faceTimer = 40;
  rnd.push(drawing(1, 50));
  updateCompanion(g);
  EXPECT_TRUE(canvas.boxes.empty());
  EXPECT_EQ(rnd.draws(), 3);
}

TEST_F(CompanionDate, TextWithoutAMonthLeavesAnEmptyBubble) {
  for (std::string date : {"2026/12/18", "26/13/01", "26/00/10", "26/1/5", ""}) {
    SCOPED_TRACE(date);
    rnd.queued.clear();
    long before = rnd.draws();
    canvas.reset();
    g.s.bubble = {"ガンバ！", ""};
    tickWithDateRemark(date, {});
    EXPECT_TRUE(g.s.bubble.empty());
    ASSERT_EQ(canvas.boxes.size(), 1u);
    EXPECT_EQ(canvas.boxes[0].y, 96);
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_EQ(g.s.face, 3);
    EXPECT_EQ(g.s.faceTimer, 41);
    EXPECT_EQ(rnd.draws() - before, 3);
  }
}

// A cheer drawn in the same tick replaces the date remark.
TEST_F(CompanionDate, ACheerInTheSameTickReplacesIt) {
  host.date = "26/08/01";
  g.s.faceTimer = 40;
  for (double r : {0.0, drawing(2, 4), 0.0, drawing(4, 5)}) rnd.push(r);
  updateCompanion(g);
  EXPECT_EQ(g.s.bubble, (Lines{"ガンバ！", " ガンバ！"}));
  EXPECT_EQ(g.s.face, 1);
  EXPECT_EQ(rnd.draws(), 5);
}

}  // namespace
