// Checks the pictures the build writes to the game's assets folder: their
// sizes, and that the piece sheets stamp cleanly (mask with AND, colour sheet
// with OR) onto exactly the board cells each sprite image covers.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "draw/sprite_layout.h"

namespace {

// The side of a board cell in sheet pixels: a sheet of 120 x 96 holds 10 x 8 cells.
constexpr int kCell = 12;

// A file that cannot be read gives a null image, and the conversion keeps it null, so callers
// check isNull before reading pixels.
QImage loadAsset(const QString& name) {
  return QImage(QString::fromUtf8(GAME_DIR) + "/assets/" + name).convertToFormat(QImage::Format_RGB32);
}

QImage sheet(int n) { return loadAsset(QString("sheet%1.png").arg(n)); }

// The top byte is masked off because an RGB32 pixel carries 0xff there: black reads as 0xff000000,
// not 0.
bool isBlack(QRgb c) { return (c & 0xffffff) == 0; }
bool isWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }

// The thirteen sprite images of the layout table.
constexpr const auto& kSprites = kSpriteImages;

void forEachPixel(const QImage& image, const std::function<void(int, int)>& visit) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) visit(x, y);
}

TEST(AssetPictures, AllTwentyHaveTheirSizesWithoutAlpha) {
  struct Expected {
    QString name;
    int width, height;
  };
  // Eleven sheets (the mask and ten colours), eight faces and the title make the twenty.
  std::vector<Expected> pictures;
  for (int n = 0; n <= 10; ++n) pictures.push_back({QString("sheet%1.png").arg(n), 120, 96});
  for (int n = 0; n <= 7; ++n) pictures.push_back({QString("face%1.png").arg(n), 100, 73});
  pictures.push_back({"title.png", 200, 145});

  for (const Expected& e : pictures) {
    // Loaded without loadAsset, whose conversion to RGB32 would drop an alpha channel before it
    // could be checked.
    QImage image(QString::fromUtf8(GAME_DIR) + "/assets/" + e.name);
    ASSERT_FALSE(image.isNull()) << e.name.toStdString();
    EXPECT_EQ(image.width(), e.width) << e.name.toStdString();
    EXPECT_EQ(image.height(), e.height) << e.name.toStdString();
    EXPECT_FALSE(image.hasAlphaChannel()) << e.name.toStdString();
  }
}

class PieceSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests read the mask
    // without checking it again.
    mask = sheet(0);
    ASSERT_FALSE(mask.isNull());
  }
  QImage mask;
};

TEST_F(PieceSheets, MaskIsOnlyBlackAndWhite) {
  int grey = 0;
  forEachPixel(mask, [&](int x, int y) { grey += !isBlack(mask.pixel(x, y)) && !isWhite(mask.pixel(x, y)); });
  EXPECT_EQ(grey, 0);
}

// A colour pixel left black under the mask would show as a black hole after
// the OR stamp; a coloured pixel outside it would be OR-ed over the well.
TEST_F(PieceSheets, EveryColourSheetIsLitExactlyUnderTheMask) {
  for (int n = 1; n <= 10; ++n) {
    QImage colour = sheet(n);
    ASSERT_FALSE(colour.isNull()) << "sheet " << n;
    int wrong = 0;
    forEachPixel(mask, [&](int x, int y) {
      QRgb c = colour.pixel(x, y);
      bool sprite = isBlack(mask.pixel(x, y));
      // Lit goes by the brightest channel: (16,0,0) passes and (15,15,15) fails. Outside the mask
      // the rule is stricter, as even (1,0,0) would be OR-ed onto the well.
      bool lit = std::max({qRed(c), qGreen(c), qBlue(c)}) >= 16;
      wrong += sprite ? !lit : !isBlack(c);
    });
    EXPECT_EQ(wrong, 0) << "sheet " << n;
  }
}

TEST_F(PieceSheets, MaskCoversExactlyTheCellsOfEachShape) {
  // Checked in two directions: no black mask pixel may lie outside the covered cells, and then
  // each covered cell must be black at its centre. A cell's edges may stay white, so the shapes
  // can have rounded corners.
  int stray = 0;
  forEachPixel(mask, [&](int x, int y) {
    if (!isBlack(mask.pixel(x, y))) return;
    bool covered = std::any_of(kSprites.begin(), kSprites.end(), [&](const SpriteImage& s) { return s.covers(x, y); });
    stray += !covered;
  });
  EXPECT_EQ(stray, 0) << "mask pixels outside every covered cell";

  for (const SpriteImage& s : kSprites) {
    for (int r = 0; r * kCell < s.height(); ++r) {
      for (int c = 0; c * kCell < s.width(); ++c) {
        // The middle of the cell: with left at 0, column 1 gives 0 + 12 + 6 = 18.
        int cx = s.left + c * kCell + kCell / 2, cy = s.top + r * kCell + kCell / 2;
        // A shape need not fill its bounding box, so the box's empty cells are passed over.
        if (!s.covers(cx, cy)) continue;
        EXPECT_TRUE(isBlack(mask.pixel(cx, cy))) << "cell centre " << cx << "," << cy;
      }
    }
  }
}

// The four cells of a piece must read as one body, not four loose squares.
TEST_F(PieceSheets, EachSpriteIsOneConnectedBody) {
  // A flood fill counts the bodies: each black pixel not yet seen starts a new one, and everything
  // reachable from it is marked before the scan goes on. The seen flags are indexed from the
  // sprite's own corner, so contains has to be tested before a neighbour's flag is looked up.
  for (const SpriteImage& s : kSprites) {
    std::vector<bool> seen(s.width() * s.height(), false);
    auto sprite = [&](int x, int y) { return s.contains(x, y) && isBlack(mask.pixel(x, y)); };
    int bodies = 0;
    for (int y = s.top; y < s.top + s.height(); ++y) {
      for (int x = s.left; x < s.left + s.width(); ++x) {
        if (!sprite(x, y) || seen[(y - s.top) * s.width() + (x - s.left)]) continue;
        ++bodies;
        std::vector<std::pair<int, int>> todo = {{x, y}};
        // Marked when queued rather than when taken out, so that no pixel enters the list twice.
        seen[(y - s.top) * s.width() + (x - s.left)] = true;
        while (!todo.empty()) {
          auto [px, py] = todo.back();
          todo.pop_back();
          // Only neighbours sharing a side count; two cells that touch at a corner alone would be
          // two bodies.
          for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            int qx = px + dx, qy = py + dy;
            if (!sprite(qx, qy) || seen[(qy - s.top) * s.width() + (qx - s.left)]) continue;
            seen[(qy - s.top) * s.width() + (qx - s.left)] = true;
            todo.push_back({qx, qy});
          }
        }
      }
    }
    EXPECT_EQ(bodies, 1) << "sprite at " << s.left << "," << s.top;
  }
}

// The average sprite colour of each sheet has the hue its piece colour names.
TEST_F(PieceSheets, SheetsCarryTheirPieceColours) {
  struct Hue {
    const char* name;
    std::function<bool(double r, double g, double b)> matches;
  };
  // Entry n - 1 judges sheet n, since sheet 0 is the mask. The coloured entries mostly compare
  // channels by ratio, so a lighter or darker shade still passes. For amber, an average of
  // (200,120,50) passes, with 120 above both 1.2 * 80 = 96 and 1.8 * 50 = 90, while (200,100,50)
  // fails, as 100 is not above 1.2 * 100 = 120.
  const Hue hues[10] = {
      {"red-orange", [](double r, double g, double b) { return r > 1.6 * g && g > b; }},
      {"blue", [](double r, double g, double b) { return b > 1.5 * r && b > 1.5 * g; }},
      {"bright green", [](double r, double g, double b) { return g > 1.6 * r && g > 1.6 * b; }},
      {"yellow-green", [](double r, double g, double b) { return g > r && r > 1.5 * b; }},
      {"magenta", [](double r, double g, double b) { return r > 1.6 * g && b > 1.6 * g; }},
      {"cyan", [](double r, double g, double b) { return g > 1.6 * r && b > 1.6 * r; }},
      {"amber", [](double r, double g, double b) { return r > g && g > 1.2 * (r - g) && g > 1.8 * b; }},
      {"dark grey", [](double r, double g, double b) { return std::max({r, g, b}) - std::min({r, g, b}) < 20 && g < 110; }},
      {"light grey", [](double r, double g, double b) { return std::max({r, g, b}) - std::min({r, g, b}) < 20 && g > 150; }},
      {"stone grey", [](double r, double g, double b) { return r > g && g > b && r - b > 15 && r - b < 60; }},
  };
  for (int n = 1; n <= 10; ++n) {
    QImage colour = sheet(n);
    double r = 0, g = 0, b = 0;
    int count = 0;
    forEachPixel(mask, [&](int x, int y) {
      if (!isBlack(mask.pixel(x, y))) return;
      QRgb c = colour.pixel(x, y);
      r += qRed(c), g += qGreen(c), b += qBlue(c), ++count;
    });
    // With no black pixel in the mask, the averages below would be 0 / 0.
    ASSERT_GT(count, 0);
    EXPECT_TRUE(hues[n - 1].matches(r / count, g / count, b / count))
        << "sheet " << n << " should be " << hues[n - 1].name << ", average " << r / count << "," << g / count << ","
        << b / count;
  }
}

}  // namespace
