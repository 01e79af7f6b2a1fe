// The colour aid on real frames: the golden game played twice, once plain
// and once with the aid switched on before its first tick. The game itself
// does not change; on every cell of every piece drawn, the aid changes
// exactly the pixels of its colour's mark, all to one colour, and leaves the
// rest of the cell as it was.

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <fstream>
#include <set>
#include <sstream>

#include "core/field.h"
#include "field/placement.h"
#include "field/tables.h"
#include "support/game_run.h"
#include "tools/art/colour_marks.h"

namespace {

// These are the ticks handed to the runs, while kTickList gives the tests the same numbers to loop
// over. The two have to change together: a tick that stands only in the list has no dump or frame
// asked for.
const char* kTicks = "300,1500,3000,4500,6000";
const long kTickList[] = {300, 1500, 3000, 4500, 6000};

// With the aid, "1 menu aid" goes in front of the first line that starts with a digit, so any
// header lines stay ahead of it. It cannot come later, since a demo whose ticks go backwards is
// refused.
std::string goldenDemo(bool aid) {
  std::stringstream in;
  in << std::ifstream(std::string(SOURCE_DIR) + "/tests/e2e/golden/game.demo").rdbuf();
  std::string out, line;
  bool inserted = !aid;
  while (std::getline(in, line)) {
    if (!inserted && !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
      out += "1 menu aid\n";
      inserted = true;
    }
    out += line + "\n";
  }
  return out;
}

class ColourAid : public ::testing::Test {
 protected:
  // Both games are played once for the whole suite; the tests only read the two results.
  static void SetUpTestSuite() {
    plain_ = new GameRun(runDemo(goldenDemo(false), {.dumpTicks = kTicks, .frameTicks = kTicks}));
    aided_ = new GameRun(runDemo(goldenDemo(true), {.dumpTicks = kTicks, .frameTicks = kTicks}));
  }
  static void TearDownTestSuite() {
    delete plain_;
    delete aided_;
  }
  static QImage frame(const GameRun* run, long tick) { return QImage(QString::fromStdString(run->framePath(tick))); }

  static GameRun* plain_;
  static GameRun* aided_;
};

GameRun* ColourAid::plain_ = nullptr;
GameRun* ColourAid::aided_ = nullptr;

TEST_F(ColourAid, ChangesNoGameState) {
  ASSERT_EQ(plain_->exitCode, 0) << plain_->err;
  ASSERT_EQ(aided_->exitCode, 0) << aided_->err;
  for (long tick : kTickList) EXPECT_EQ(dumpDifference(plain_->at(tick), aided_->at(tick)), "") << tick;
}

TEST_F(ColourAid, EveryCellOfEveryPieceCarriesItsColoursMark) {
  Field f{};
  fillShapes(f);
  std::set<int> coloursSeen;
  int cells = 0;
  for (long tick : kTickList) {
    QImage before = frame(plain_, tick), after = frame(aided_, tick);
    ASSERT_FALSE(before.isNull() || after.isNull()) << tick;
    for (const QJsonValue& v : aided_->at(tick).value("pieces").toArray()) {
      QJsonObject p = v.toObject();
      int state = p.value("state").toInt();
      // Pieces in other states are skipped: a vanishing one is hidden on some ticks, and its cells
      // would then show no mark.
      if (state != kResting && state != kFalling) continue;
      int colour = p.value("color").toInt();
      for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
          Cell c;
          if (f.shapes[p.value("shape").toInt()][i][j] != kSolid) continue;
          ASSERT_TRUE(mapCell(p.value("x").toInt(), p.value("y").toInt(), p.value("turn").toInt(), i, j, c));
          if (c.row < 0) continue;  // above the well, clipped
          // The well starts 24 pixels from the left and a cell is 12 pixels wide and high, so row
          // 3, column 2 has its corner at 48, 36.
          const int left = 24 + 12 * c.col, top = 12 * c.row;
          std::set<QRgb> ink;
          int changed = 0, strays = 0;
          for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
              QRgb a = after.pixel(left + x, top + y), b = before.pixel(left + x, top + y);
              bool mark = colour_marks::markPixel(colour, x - colour_marks::kOffset, y - colour_marks::kOffset);
              // The ink is gathered from the aided frame alone, so a mark drawn in two colours
              // leaves two entries in the set.
              if (mark) ink.insert(a);
              if (mark) changed += a != b;
              else strays += a != b;
            }
          }
          const std::string where = "tick " + std::to_string(tick) + " colour " + std::to_string(colour) + " cell " +
                                    std::to_string(c.row) + "," + std::to_string(c.col);
          EXPECT_EQ(ink.size(), 1u) << where;
          // Not every mark pixel has to differ: one that already had the ink's colour in the plain
          // frame counts as unchanged.
          EXPECT_GT(changed, 0) << where;
          EXPECT_EQ(strays, 0) << where;
          coloursSeen.insert(colour);
          ++cells;
        }
      }
    }
  }
  // Without these two checks the test would pass on frames where no piece was found. A piece that
  // rests through several of the ticks adds its cells again at each.
  EXPECT_EQ(coloursSeen.size(), 9u);
  EXPECT_GT(cells, 100);
}

}  // namespace
