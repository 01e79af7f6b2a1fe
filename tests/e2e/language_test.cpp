// The golden game and the golden match in English (--language en): the same
// states, sounds, data file and replay as in Japanese, the same pictures
// where no text is, and other pictures where the texts are. A demo never
// reads the player's language: a settings file that asks for English leaves
// a demo in Japanese.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <sstream>

#include "support/game_run.h"
#include "support/test_folder.h"

namespace {

// Plays the recorded demos with English texts and holds the results against Japanese ones. The
// one-player game runs twice, once in each language, and both runs are shared by the tests of that
// suite: states, sounds and written files are compared run against run. Pictures are compared with
// the frames stored under the golden folder instead, one box of pixels at a time, where a count of
// zero means the same picture and a count above 20 means other words. The match and the settings
// test each make a run of their own.
const std::string kGolden = std::string(SOURCE_DIR) + "/tests/e2e/golden";

// Read in binary, so that line ends and Shift_JIS bytes stay as they are. A file that cannot be
// opened gives an empty string.
std::string readText(const std::string& path) {
  std::stringstream s;
  s << std::ifstream(path, std::ios::binary).rdbuf();
  return s.str();
}

struct Area {
  long tick;
  QRect box;
  const char* what;
};

// Counts the pixels of `box` whose colour differs, with the alpha byte masked off. The box must
// lie inside both images.
int differing(const QImage& a, const QImage& b, QRect box) {
  int n = 0;
  // QRect's bottom and right are the last row and column inside the box, hence `<=`: {24, 180,
  // 270, 24} covers rows 180 to 203 and columns 24 to 293.
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
  return n;
}

QImage frameOf(const GameRun& run, long tick) { return QImage(QString::fromStdString(run.framePath(tick))); }
QImage goldenFrame(const std::string& folder, long tick) {
  char name[16];
  // Six digits with leading zeros, as the recordings are named: tick 25 gives "/000025.png".
  std::snprintf(name, sizeof name, "/%06ld.png", tick);
  return QImage(QString::fromStdString(folder + name));
}

// Both runs take this one list, because their dumps are paired by index and not by tick.
const char* kDumpTicks = "500,1000,2000,3000,4000,5000,5737,6008,6035,6155,6215,6221";

class InEnglish : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string demo = readText(kGolden + "/game.demo");
    // No frame ticks are asked for here, since the Japanese pictures come from the recordings.
    japanese_ = new GameRun(runDemo(demo, {.dumpTicks = kDumpTicks}));
    english_ = new GameRun(runDemo(
        demo, {.dumpTicks = kDumpTicks, .frameTicks = "25,1500,6000,6219", .extraArgs = {"--language", "en"}}));
  }
  static void TearDownTestSuite() {
    delete japanese_;
    delete english_;
  }
  static GameRun* japanese_;
  static GameRun* english_;
};

GameRun* InEnglish::japanese_ = nullptr;
GameRun* InEnglish::english_ = nullptr;

TEST_F(InEnglish, TheGameItselfIsTheSame) {
  ASSERT_EQ(english_->exitCode, 0) << english_->err;
  EXPECT_EQ(english_->err.find("cannot load"), std::string::npos) << english_->err;
  ASSERT_EQ(japanese_->dumps.size(), english_->dumps.size());
  for (size_t i = 0; i < japanese_->dumps.size(); ++i)
    EXPECT_EQ(english_->dumps[i], japanese_->dumps[i]) << dumpDifference(english_->dumps[i], japanese_->dumps[i]);
  EXPECT_EQ(english_->soundLog, japanese_->soundLog);
  EXPECT_EQ(english_->dataFile(), japanese_->dataFile());
  EXPECT_EQ(readText(english_->programDir + "/replays/01.txt"), readText(japanese_->programDir + "/replays/01.txt"));
}

TEST_F(InEnglish, PicturesAreTheSameAndTextsAreNot) {
  const Area same[] = {{25, {50, 20, 200, 145}, "title picture"}, {1500, {24, 0, 120, 240}, "well"},
                       {1500, {168, 12, 100, 73}, "face"},         {6000, {192, 192, 48, 48}, "next box"},
                       {6219, {200, 128, 44, 73}, "ranking face"}};
  const Area translated[] = {{25, {24, 180, 270, 24}, "the title's prompt"},
                             {1500, {168, 96, 100, 36}, "her message"},
                             {6000, {168, 144, 36, 20}, "the score's label"},
                             {6000, {157, 192, 34, 18}, "the next box's label"},
                             {6219, {60, 12, 230, 20}, "the ranking's heading"}};
  for (const Area& a : same) {
    EXPECT_EQ(differing(frameOf(*english_, a.tick), goldenFrame(kGolden + "/frames", a.tick), a.box), 0) << a.what;
  }
  for (const Area& a : translated) {
    EXPECT_GT(differing(frameOf(*english_, a.tick), goldenFrame(kGolden + "/frames", a.tick), a.box), 20) << a.what;
  }
}

TEST(InEnglishMatch, TheMatchIsTheSameAndItsWordsAreNot) {
  const std::string folder = kGolden + "/versus";
  GameRun run = runDemo(readText(folder + "/match.demo"),
                        {.dumpTicks = "1,190,1000,3000,5000,5301,5302",
                         .frameTicks = "5302",
                         .extraArgs = {"--mode", "computer-vs-computer:normal:hard", "--seed", "3", "--language", "en"}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> golden = readLines(folder + "/dumps.jsonl");
  ASSERT_EQ(run.dumps.size(), golden.size());
  const QImage frame = frameOf(run, 5302);
  const QImage want = goldenFrame(folder + "/frames", 5302);
  // In a match the well starts 20 pixels down and is 240 high, so this box, rows 170 to 259, ends
  // on its last row. The loser's word is looked for in rows 104 to 159, above it.
  EXPECT_EQ(differing(frame, want, {24, 20 + 150, 120, 90}), 0) << "the left well below the words";
  EXPECT_GT(differing(frame, want, {24, 20 + 84, 120, 56}), 20) << "the loser's word";
  EXPECT_GT(differing(frame, want, {168, 0, 100, 18}), 20) << "the wins in the band";
  EXPECT_GT(differing(frame, want, {168, 20 + 12, 100, 36}), 20) << "the strength's name";
}

// The window keeps the player's language in reppora.ini; a demo leaves it be.
TEST(DemoLanguage, ADemoIgnoresTheSavedLanguage) {
  TestFolder home("reppora-language");
  const std::string config = home.path() + "/home/config/reppora";
  // The settings must be in place before the game starts; `foldersOf` then makes the run use this
  // folder's configuration.
  std::filesystem::create_directories(config);
  std::ofstream(config + "/reppora.ini") << "[view]\nlanguage=en\n";
  GameRun run = runDemo("30 end\n", {.dumpTicks = "", .frameTicks = "25", .foldersOf = &home});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // This is the title prompt's box, which differs by more than 20 pixels in English, so no
  // difference at all means that the demo stayed in Japanese.
  EXPECT_EQ(differing(frameOf(run, 25), goldenFrame(kGolden + "/frames", 25), {24, 180, 270, 24}), 0);
}

}  // namespace
