// Text on the Qt canvas: transparent glyphs with their top-left corner at the
// print position, sizes in points at 96 dpi, and where the position goes next.
#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "platform/qt_canvas.h"
#include "platform/qt_text_cache.h"

namespace {

constexpr Colour kGround = 0x00C000;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

struct TextTest : testing::Test {
  QtCanvas canvas{300, 240};
  void SetUp() override {
    canvas.fillBox(0, 0, 300, 240, kGround);
    canvas.setFontSize(12);
  }
  void printAt(int x, int y, const char* text, Colour colour, bool endLine = true) {
    canvas.setPrintPosition(x, y);
    printHere(text, colour, endLine);
  }
  void printHere(const char* text, Colour colour, bool endLine = true) {
    canvas.setTextColour(colour);
    canvas.print(text, endLine);
  }
  // The box around the pixels in which the given colour dominates: glyph
  // edges are blended with the ground, their cores are the text colour.
  QRect ink(Colour colour) const {
    QRect box;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        if (nearly(canvas.pixel(x, y), colour)) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  }
  static bool nearly(Colour a, Colour b) {
    for (int shift = 0; shift < 24; shift += 8) {
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 0x40) return false;
    }
    return true;
  }
};

}  // namespace

TEST_F(TextTest, OnlyTheGlyphsArePainted) {
  printAt(40, 50, "GAME OVER", kRed);
  QRect box = ink(kRed);
  ASSERT_FALSE(box.isEmpty());
  int ground = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) ground += canvas.pixel(x, y) == kGround;
  }
  EXPECT_GT(ground, box.width() * box.height() / 4);  // the gaps between strokes
  // Nothing at all outside the glyphs' own cells.
  for (int x = 0; x < 300; ++x) EXPECT_EQ(canvas.pixel(x, 49), kGround) << x;
  for (int y = 0; y < 240; ++y) EXPECT_EQ(canvas.pixel(39, y), kGround) << y;
}

TEST_F(TextTest, TopLeftCornerOfTheTextIsThePrintPosition) {
  struct Case {
    const char* text;
    double points;
  };
  const Case cases[] = {{"GAME OVER", 16}, {"愛情", 14}, {"■", 12}, {"Ｈ", 8}};
  for (const Case& c : cases) {
    SetUp();
    canvas.setFontSize(c.points);
    printAt(40, 50, c.text, kRed);
    QRect box = ink(kRed);
    SCOPED_TRACE(c.text);
    EXPECT_GE(box.top(), 50);
    EXPECT_LE(box.top(), 50 + c.points / 2);
    EXPECT_GE(box.left(), 40);
    EXPECT_LE(box.left(), 40 + 3);
  }
}

// 12 points at 96 dpi are 16 pixels: a full-width square and the line it
// stands on are about that high, and twice as high at 24 points.
TEST_F(TextTest, SizesArePointsAt96Dpi) {
  printAt(20, 20, "■", kRed);
  printHere("■", kBlue);
  QRect small = ink(kRed);
  int smallLine = ink(kBlue).top() - small.top();
  EXPECT_GE(smallLine, 16);
  EXPECT_LE(smallLine, 20);
  EXPECT_GE(small.height(), 10);
  EXPECT_LE(small.height(), 16);

  SetUp();
  canvas.setFontSize(24);
  printAt(20, 20, "■", kRed);
  printHere("■", kBlue);
  QRect large = ink(kRed);
  EXPECT_NEAR(ink(kBlue).top() - large.top(), 2 * smallLine, 2);
  EXPECT_NEAR(large.height(), 2 * small.height(), 2);
}

// Point sizes become whole pixels by rounding (8 pt is 10.67 px, drawn at
// 11; 11 pt at 15), not by cutting the fraction off. The installed font's
// line is as high as its pixel size, so the step from one line to the next
// shows the size.
TEST_F(TextTest, PointSizesRoundToWholePixels) {
  const std::pair<double, int> cases[] = {{8, 11}, {8.25, 11}, {11, 15}, {12, 16}, {14, 19}, {16, 21}, {24, 32}};
  for (auto [points, pixels] : cases) {
    SetUp();
    canvas.setFontSize(points);
    printAt(20, 20, "■", kRed);
    printHere("■", kBlue);
    EXPECT_EQ(ink(kBlue).top() - ink(kRed).top(), pixels) << points << " pt";
  }
}

// The full block fills its character cell, so its top-left pixel painted
// in the full text colour is the print position itself, row and column.
TEST_F(TextTest, AFullBlockStartsExactlyAtThePrintPosition) {
  for (double points : {11.0, 12.0, 16.0}) {
    SetUp();
    canvas.setFontSize(points);
    printAt(40, 50, "█", kRed);
    QRect box;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        if (canvas.pixel(x, y) == kRed) box |= QRect(x, y, 1, 1);
      }
    }
    EXPECT_EQ(box.top(), 50) << points << " pt";
    EXPECT_EQ(box.left(), 40) << points << " pt";
  }
}

TEST_F(TextTest, WithoutEndingTheLineTheNextTextFollowsOnTheSameLine) {
  printAt(30, 60, "ABC", kRed, false);
  printHere("DEF", kBlue);
  QRect first = ink(kRed), second = ink(kBlue);
  EXPECT_EQ(second.top(), first.top());
  EXPECT_GT(second.left(), first.right());
  EXPECT_LE(second.left(), first.right() + 4);
}

TEST_F(TextTest, EndingTheLineGoesToTheLeftEdgeOneLineLower) {
  printAt(100, 60, "ABC", kRed);
  printHere("ABC", kBlue);
  QRect first = ink(kRed), second = ink(kBlue);
  EXPECT_LE(second.left(), 3);
  EXPECT_GT(second.top(), first.bottom());
  EXPECT_EQ(second.height(), first.height());
}

TEST_F(TextTest, ClearSendsThePrintPositionHome) {
  printAt(100, 100, "ABC", kRed, false);
  canvas.clear();
  printHere("ABC", kRed);
  QRect box = ink(kRed);
  EXPECT_LE(box.left(), 3);
  EXPECT_LE(box.top(), 6);
}

// A text drawn again is copied from its last drawing when the ground under
// it is the same; the pixels must be those a first drawing gives, on the
// same ground and on a changed one, and at another place.
TEST(TextMemo, TextDrawnAgainHasThePixelsOfAFirstDrawing) {
  struct Case {
    const char* text;
    double points;
    Colour colour;
  };
  const Case cases[] = {{"愛情", 14, 0x0000FF}, {" 345", 12, 0xFF8080}, {"レベル", 11, 0x10FF00}, {"GAME OVER", 28, 0x40FFFF}};
  auto drawn = [](QtCanvas& canvas, const Case& c, int x, int y, Colour ground) {
    canvas.fillBox(0, 0, 300, 240, ground);
    canvas.fillBox(x + 3, y + 2, 7, 30, 0x102030);  // a ground that is not plain
    canvas.setFontSize(c.points);
    canvas.setTextColour(c.colour);
    canvas.setPrintPosition(x, y);
    canvas.print(c.text, true);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QtCanvas memo(300, 240);
    drawn(memo, c, 40, 50, kGround);  // laid out and remembered
    for (auto [x, y, ground] : {std::tuple{40, 50, kGround}, {40, 50, kBlue}, {2, 200, kGround}, {40, 50, kGround}}) {
      drawn(memo, c, x, y, ground);
      QtCanvas fresh(300, 240);
      drawn(fresh, c, x, y, ground);
      ASSERT_EQ(memo.frame(), fresh.frame()) << x << "," << y;
    }
  }
}

// The cache of laid-out texts stays within its bytes however many texts
// pass through it, as the scores of a long game do, and lets go of the
// texts used longest ago: a caption drawn on every frame stays.
TEST(TextCache, StaysWithinItsBytesAndKeepsTheTextsInUse) {
  QtTextCache cache;
  auto text = [](int width, int height) {
    LaidText laid;
    laid.ink = QRect(-2, -2, width, height);
    laid.characters = 8;
    return laid;
  };
  cache.add("caption", text(200, 40));
  cache.add("once", text(20, 16));
  size_t most = 0;
  for (int score = 0; score < 5000; ++score) {
    cache.add("score " + std::to_string(score), text(60 + score % 7, 16));
    ASSERT_NE(cache.find("caption"), nullptr) << "after score " << score;
    most = std::max(most, cache.bytes());
  }
  EXPECT_LE(most, QtTextCache::kMostBytes);
  EXPECT_GT(most, QtTextCache::kMostBytes / 2) << "the cache holds what fits";
  EXPECT_EQ(cache.find("once"), nullptr) << "a text not used again is let go";
  EXPECT_NE(cache.find("score 4999"), nullptr);
  EXPECT_EQ(cache.find("caption")->ink, QRect(-2, -2, 200, 40));
}

// Texts let go and laid out again draw the same pixels.
TEST(TextCache, ATextLaidOutAgainDrawsAsBefore) {
  QtCanvas canvas(300, 240);
  auto frameOf = [](QtCanvas& c, const char* text) {
    c.fillBox(0, 0, 300, 240, kGround);
    c.setFontSize(20);
    c.setTextColour(kRed);
    c.setPrintPosition(10, 100);
    c.print(text, true);
    return c.frame();
  };
  const QImage first = frameOf(canvas, "GAME OVER");
  canvas.setFontSize(28);
  for (int score = 0; score < 3000; ++score) {
    canvas.setPrintPosition(0, 0);
    canvas.print(std::to_string(score * 7919), true);
  }
  EXPECT_EQ(frameOf(canvas, "GAME OVER"), first);
  QtCanvas fresh(300, 240);
  EXPECT_EQ(frameOf(fresh, "GAME OVER"), first);
}

// A print is found by its place in the frame when it is the text printed
// there the frame before; any difference in font, size, colour or string,
// or the cache letting go of texts in between, shows the frame's own text.
TEST(TextCache, EachPrintShowsItsOwnTextWhateverTheFrameBeforePrintedThere) {
  struct Print {
    std::string_view font = kFontPop;
    double points = 12;
    Colour colour = kRed;
    std::string text = "12345";
  };
  auto frameOf = [](QtCanvas& c, const Print& p) {
    c.clear();
    c.fillBox(0, 0, 300, 240, kGround);
    c.setFontName(kFontMaru);
    c.setFontSize(12);
    c.setTextColour(kRed);
    c.setPrintPosition(10, 10);
    c.print("SCORE", true);
    c.setFontName(p.font);
    c.setFontSize(p.points);
    c.setTextColour(p.colour);
    c.setPrintPosition(10, 100);
    c.print(p.text, true);
    return c.frame();
  };
  const std::vector<std::pair<const char*, Print>> cases = {
      {"font", {.font = kFontMaru}},
      {"size", {.points = 20}},
      {"colour", {.colour = kBlue}},
      {"string", {.text = "12346"}},
  };
  for (const auto& [what, next] : cases) {
    QtCanvas canvas(300, 240);
    frameOf(canvas, Print{});
    QtCanvas fresh(300, 240);
    EXPECT_EQ(frameOf(canvas, next), frameOf(fresh, next)) << what;
  }
  QtCanvas canvas(300, 240);
  const QImage first = frameOf(canvas, Print{});
  canvas.setFontSize(28);
  for (int score = 0; score < 3000; ++score) {
    canvas.setPrintPosition(0, 0);
    canvas.print(std::to_string(score * 7919), true);
    canvas.pixel(0, 0);
  }
  EXPECT_EQ(frameOf(canvas, Print{}), first) << "after the cache let go of texts";
}

// A text used through the place it was found at becomes the one used last,
// as one found by its key does: a text too big for both lets go of the
// other.
TEST(TextCache, ATextUsedAtItsPlaceIsTheOneUsedLast) {
  auto text = [](int width, int height) {
    LaidText laid;
    laid.ink = QRect(0, 0, width, height);
    laid.characters = 8;
    return laid;
  };
  QtTextCache empty;
  empty.add("C", text(0, 0));
  const size_t overhead = empty.bytes();
  QtTextCache cache;
  cache.add("A", text(200, 16));
  cache.add("B", text(200, 16));
  const size_t both = cache.bytes(), one = both / 2;
  const size_t area = (QtTextCache::kMostBytes - both + one / 2 - overhead) / (2 * sizeof(QRgb));
  QtTextCache::Place place;
  ASSERT_NE(cache.find("A", &place), nullptr);
  ASSERT_NE(cache.find("B"), nullptr);
  cache.use(place);
  cache.add("C", text(1000, static_cast<int>(area / 1000)));
  EXPECT_NE(cache.find("A"), nullptr);
  EXPECT_EQ(cache.find("B"), nullptr);
}
