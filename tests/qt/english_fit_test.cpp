// In English every text of the frame stays in its place at the game's font
// sizes: each of her messages inside the speech bubble in at most three
// lines, the labels clear of the numbers and boxes beside them, the words
// of the title, the ranking and a match inside the frame, the well and the
// corner they are drawn on, and the rank messages inside the name dialog.
// Each text is drawn alone on a canvas wider than the frame, so that what
// would spill over shows.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <string>
#include <vector>

#include "companion/companion.h"
#include "companion/message_tables.h"
#include "companion/versus_lines.h"
#include "core/game.h"
#include "support/scripted_random.h"
#include "platform/qt_canvas.h"
#include "platform/qt_language.h"
#include "support/fake_host.h"

namespace {

constexpr FrameSize kRoomy{700, 300};

// The columns and rows that the drawing left other than white.
struct Ink {
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

Ink inkOf(const QtCanvas& canvas) {
  Ink ink;
  for (int y = 0; y < kRoomy.h; ++y)
    for (int x = 0; x < kRoomy.w; ++x) {
      if (canvas.pixel(x, y) == 0xFFFFFF) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}

class EnglishFit : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(useLanguage(Language::English, GAME_DIR), ""); }
  void TearDown() override { useLanguage(Language::Japanese, GAME_DIR); }

  // One text as the game prints it, in the language shown.
  Ink printed(std::string_view font, double size, int x, int y, const std::string& text) {
    canvas.clear();
    canvas.setFontName(font);
    canvas.setFontSize(size);
    canvas.setTextColour(0);
    canvas.setPrintPosition(x, y);
    canvas.print(text, true);
    return inkOf(canvas);
  }
  std::string shown(const char* japanese) { return std::string(shownText(GameText{japanese})); }

  QtCanvas canvas{kRoomy.w, kRoomy.h, kRoomy};
  FakeHost host;
  ScriptedRandom rnd;
  Game g{host, rnd, canvas};
};

std::vector<Message> everyMessage() {
  std::vector<Message> all;
  for (const DateRow& row : kDateMessages) all.push_back(row.message);
  for (const Message& m : kCheers) all.push_back(m);
  for (const auto& variant : kAffection)
    for (const Message& m : variant) all.push_back(m);
  for (const Message& m : kWorries) all.push_back(m);
  for (const Message& m : kChainMessages) all.push_back(m);
  for (const Milestone& m : kLevelMilestones) all.push_back(m.message);
  for (const Milestone& m : kScoreMilestones) all.push_back(m.message);
  all.push_back(kGameOverMessage);
  all.push_back(kPauseMessage);
  for (int moment = 0; moment <= static_cast<int>(VersusMoment::Draw); ++moment)
    for (const Message& m : versusMessages(static_cast<VersusMoment>(moment))) all.push_back(m);
  return all;
}

// The bubble is (168, 96) 100 x 36; its three lines are 12 pixels apart, so
// the ink of a fourth would start below it.
void expectInTheBubble(const Ink& ink, const std::string& shown) {
  EXPECT_GE(ink.left, 168) << shown;
  EXPECT_LT(ink.right, 168 + 100) << shown;
  EXPECT_LT(ink.bottom, 96 + 36) << shown;
  EXPECT_LE(std::count(shown.begin(), shown.end(), '\n'), 2) << shown;
}

TEST_F(EnglishFit, EveryMessageOfHersFitsTheBubble) {
  const std::vector<Message> all = everyMessage();
  ASSERT_GT(all.size(), 100u);
  for (const Message& m : all) {
    const std::string english = shown(m.text.japanese);
    ASSERT_NE(english, m.text.japanese) << "untranslated: " << m.text.japanese;
    canvas.clear();
    canvas.setFontName(kFontPop);
    setMessageStyle(g);
    printMessage(g, m.text);
    expectInTheBubble(inkOf(canvas), english);
  }
  canvas.clear();
  canvas.setFontName(kFontPop);
  startTalk(g);
  expectInTheBubble(inkOf(canvas), "the greeting");
}

struct Placed {
  const char* japanese;
  std::string_view font;
  double size;
  int x, y;
  std::string after;  // printed on the same line behind it
  int rightLimit;     // the first column that is not the text's
};

// Where the frames print each word, and what must stay clear of it: the
// score at x 204, the next box at x 192, the panel's and the frame's right
// edges, the well (120 wide) and the match's corner (100 wide).
TEST_F(EnglishFit, EveryLabelAndWordStaysInItsPlace) {
  const Placed cases[] = {
      {"愛情", kFontMaru, 14, 168, 144, "", 204},
      {"レベル", kFontPop, 11, 168, 167, " 99", 268},
      {"次の", kFontPop, 13, 157, 192, "", 192},
      {"スペースキーを押してね", kFontPop, 16, 24, 180, "", 300},
      {"ポルタンとの思い出", kFontPop, 14, 60, 12, "", 300},
      {"かち！", kFontPop, 26, 24 + 20, 114, "", 24 + 120},
      {"まけ", kFontPop, 26, 24 + 32, 114, "", 24 + 120},
      {"ひきわけ", kFontPop, 26, 24 + 6, 114, "", 24 + 120},
      {"かち", kFontMaru, 10, 168, 3, " 99", 268},
      {"ひきわけ", kFontMaru, 10, 178, 76, " 99", 268},
      {"よわい", kFontMaru, 11, 172, 42, "", 268},
      {"ふつう", kFontMaru, 11, 172, 42, "", 268},
      {"つよい", kFontMaru, 11, 172, 42, "", 268},
      {"ポルタン", kFontMaru, 11, 172, 42, "", 268},
      {"プレイヤー１", kFontMaru, 11, 172, 42, "", 268},
      {"プレイヤー２", kFontMaru, 11, 172, 42, "", 268},
      {"おやすみ", kFontPop, 16, 24 + 14, 120, "", 24 + 120},
      {"まわす：もういっかい", kFontMaru, 9, 24 + 6, 166, "", 24 + 120},
      {"おやすみ：タイトルへ", kFontMaru, 9, 24 + 6, 180, "", 24 + 120},
      {"これまで", kFontMaru, 9, 24 + 6, 200, "", 24 + 120},
  };
  for (const Placed& c : cases) {
    const std::string english = shown(c.japanese);
    EXPECT_NE(english, c.japanese);
    const Ink ink = printed(c.font, c.size, c.x, c.y, english + c.after);
    // The antialiased edge of 愛情 itself reaches the score's leading space.
    const Ink japanese = printed(c.font, c.size, c.x, c.y, c.japanese + c.after);
    EXPECT_LT(ink.right, std::max(c.rightLimit, japanese.right + 1)) << english;
  }
}

// The result screen's count of every match so far, each number at its
// widest that a year of play would reach.
TEST_F(EnglishFit, TheCountOfEveryMatchStaysOverTheWell) {
  const std::string pattern = shown("%1かち %2まけ %3わけ");
  ASSERT_NE(pattern, "%1かち %2まけ %3わけ");
  for (const char* mark : {"%1", "%2", "%3"}) ASSERT_NE(pattern.find(mark), std::string::npos) << pattern;
  std::string widest = pattern;
  for (size_t at; (at = widest.find('%')) != std::string::npos;) widest.replace(at, 2, "999");
  EXPECT_LT(printed(kFontMaru, 9, 24 + 6, 214, widest).right, 24 + 120) << widest;
}

// Label1 of the name dialog: 273 pixels wide, the fixed-width rounded face
// at 16 pixels.
TEST_F(EnglishFit, EveryRankMessageFitsTheNameDialog) {
  QFont font(QString::fromUtf8(kFontMaruFixed.data(), static_cast<qsizetype>(kFontMaruFixed.size())));
  font.setPixelSize(16);
  const QFontMetrics metrics(font);
  for (const char* japanese :
       {"ポルタン！ベスト１０に入ったよ！", "ポルタン！1番よ！だーい好き！", "ポルタン！２番！おしーい！",
        "ポルタン！３番！くぬ感激! ", "ポルタン！４番！すごーい！", "ポルタン！５番！うれしいよ！",
        "ポルタン！６番だって！おめでと！", "ポルタン！７番！がんばったね！", "ポルタン！８番いい線いってる～！",
        "ポルタン！９番！大満足！", "ポルタン！入れてよかったね！"}) {
    const QString english = shownGameText(japanese);
    EXPECT_NE(english, QString(japanese));
    EXPECT_LE(metrics.horizontalAdvance(english), 273) << english.toStdString();
  }
}

}  // namespace
