// Pictures of real ticks: frames of the golden game saved by the harness,
// looked at where the screens change with the counters.

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <fstream>
#include <sstream>

#include "core/field.h"
#include "field/placement.h"
#include "field/tables.h"
#include "support/game_run.h"

namespace {

constexpr QRgb kWellPink = 0xFFC0C0;  // &HC0C0FF
constexpr QRgb kCurtain = 0xE0FFFF;   // &HFFFFE0
constexpr QRgb kPrompt = 0xF08080;    // &H8080F0

// The ticks looked at: a contact found on tick 162 and the blinking that
// follows, and the curtain of the game-over screen that begins on tick 6036.
const char* kFrameTicks = "162,163,164,165,166,167,6075,6076,6186";

class Frames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::stringstream demo;
    demo << std::ifstream(std::string(SOURCE_DIR) + "/tests/e2e/golden/game.demo").rdbuf();
    run_ = new GameRun(runDemo(demo.str(), {.dumpTicks = "162,6075", .frameTicks = kFrameTicks}));
  }
  static void TearDownTestSuite() { delete run_; }

  static QImage frame(long tick) { return QImage(QString::fromStdString(run_->framePath(tick))); }
  static QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
  static int count(const QImage& image, QRect area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += at(image, x, y) == colour;
    return n;
  }
  static GameRun* run_;
};

GameRun* Frames::run_ = nullptr;

TEST_F(Frames, TitlePromptBlinksEveryTenTicks) {
  GameRun title = runDemo("101 end\n", {.dumpTicks = "", .frameTicks = "1,10,11,20,21,101"});
  ASSERT_EQ(title.exitCode, 0) << title.err;
  auto shown = [&](long tick) { return QImage(QString::fromStdString(title.framePath(tick))); };
  const QRect prompt(24, 180, 240, 24);
  // Tick t draws the title with frameCount t - 1.
  for (long tick : {1, 10, 21, 101}) EXPECT_GT(count(shown(tick), prompt, kPrompt), 100) << tick;
  for (long tick : {11, 20}) EXPECT_EQ(count(shown(tick), prompt, kPrompt), 0) << tick;
}

// A vanishing piece is drawn on the tick its contact is found, hidden and
// shown in turn, and gone after its fourth vanish tick.
TEST_F(Frames, VanishingPieceBlinksOnItsCells) {
  QJsonObject found = run_->at(162);
  Field f{};
  fillShapes(f);
  int blinking = 0;
  for (const QJsonValue& v : found.value("pieces").toArray()) {
    QJsonObject p = v.toObject();
    if (p.value("state").toInt() != kVanishing) continue;
    ++blinking;
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        Cell c;
        if (f.shapes[p.value("shape").toInt()][i][j] != kSolid) continue;
        ASSERT_TRUE(mapCell(p.value("x").toInt(), p.value("y").toInt(), p.value("turn").toInt(), i, j, c));
        int x = 24 + 12 * c.col + 6, y = 12 * c.row + 6;
        const bool shown[] = {true, false, true, false, true, false};
        for (long t = 0; t < 6; ++t) {
          EXPECT_EQ(at(frame(162 + t), x, y) != kWellPink, shown[t]) << "tick " << 162 + t << " cell " << c.row << ","
                                                                     << c.col;
        }
      }
    }
  }
  EXPECT_GE(blinking, 2);
}

TEST_F(Frames, CurtainCoversTheWholeWellFromTheFortyFirstGameOverTick) {
  EXPECT_EQ(run_->at(6075).value("mode").toInt(), 2);
  const QRect topRows(24, 0, 120, 100);  // above "GAME OVER"
  EXPECT_LT(count(frame(6075), topRows, kCurtain), 120 * 100);
  for (long tick : {6076, 6186}) {
    EXPECT_EQ(count(frame(tick), topRows, kCurtain), 120 * 100) << tick;
    EXPECT_EQ(count(frame(tick), QRect(24, 140, 120, 100), kCurtain), 120 * 100) << tick;
  }
}

}  // namespace
