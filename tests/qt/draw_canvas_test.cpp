// Pixel tests of the Qt canvas: colours, fill boxes, clearing and the three
// raster copies with their clipping.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/qt_canvas.h"

namespace {

// The parts the canvas reports changed, as one set of pixels.
QRegion changedRegion(const QtCanvas& canvas) {
  QRegion changed;
  for (const QRect& part : canvas.takeChanged()) changed += part;
  return changed;
}

constexpr Colour kWhite = 0xFFFFFF;

// A 4 x 3 picture whose every pixel has its own colour.
QImage numberedPicture() {
  QImage picture(4, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) picture.setPixel(x, y, qRgb(0x30 + 0x40 * x, 0x0F + 0x50 * y, 0xA5));
  }
  return picture;
}

Colour pictureColour(const QImage& picture, int x, int y) {
  QRgb p = picture.pixel(x, y);
  return static_cast<Colour>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
}

}  // namespace

TEST(QtCanvas, ColoursAreBlueInTheHighByte) {
  QtCanvas canvas(300, 240);
  canvas.fillBox(0, 0, 1, 1, 0x0000FF);
  canvas.fillBox(1, 0, 1, 1, 0xFF0000);
  canvas.fillBox(2, 0, 1, 1, 0x10FF00);
  QImage frame = canvas.frame();
  EXPECT_EQ(frame.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);  // red
  EXPECT_EQ(frame.pixel(1, 0) & 0xFFFFFF, 0x0000FFu);  // blue
  EXPECT_EQ(frame.pixel(2, 0) & 0xFFFFFF, 0x00FF10u);  // green with a little red
  EXPECT_EQ(canvas.pixel(2, 0), 0x10FF00u);
}

TEST(QtCanvas, FillBoxPaintsExactlyWidthTimesHeightAndClips) {
  QtCanvas canvas(20, 10);
  canvas.fillBox(2, 3, 4, 5, 0xC0C0FF);
  canvas.fillBox(-3, -2, 5, 4, 0x00FF00);   // over the top-left corner
  canvas.fillBox(17, 8, 10, 10, 0xFF0000);  // over the bottom-right corner
  canvas.fillBox(5, 5, 0, 3, 0x000000);     // empty
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      Colour expected = kWhite;
      if (x >= 2 && x < 6 && y >= 3 && y < 8) expected = 0xC0C0FF;
      if (x < 2 && y < 2) expected = 0x00FF00;
      if (x >= 17 && y >= 8) expected = 0xFF0000;
      ASSERT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(QtCanvas, StartsWhiteAndClearMakesItWhiteAgain) {
  QtCanvas canvas(30, 20);
  EXPECT_EQ(canvas.pixel(29, 19), kWhite);
  canvas.fillBox(0, 0, 30, 20, 0x123456);
  canvas.clear();
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) ASSERT_EQ(canvas.pixel(x, y), kWhite);
  }
  canvas.resize(648, 488);
  EXPECT_EQ(canvas.width(), 648);
  EXPECT_EQ(canvas.height(), 488);
  EXPECT_EQ(canvas.pixel(647, 487), kWhite);
}

TEST(QtCanvas, FrameIsTheTopLeft300By240Region) {
  QtCanvas canvas(648, 488);
  canvas.fillBox(299, 239, 2, 2, 0x0000FF);
  QImage frame = canvas.frame();
  ASSERT_EQ(frame.size(), QSize(300, 240));
  EXPECT_EQ(frame.pixel(299, 239) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(frame.pixel(298, 238) & 0xFFFFFF, 0xFFFFFFu);
  // Beyond the region nothing is kept: what is drawn there is clipped.
  EXPECT_EQ(canvas.pixel(300, 240), kWhite);
  EXPECT_EQ(canvas.width(), 648);
  EXPECT_EQ(canvas.height(), 488);
}

// A canvas for a wider frame keeps that region, and clips beyond it alike.
TEST(QtCanvas, AWiderFrameRegionIsKeptWhole) {
  QtCanvas canvas(648, 488, FrameSize{600, 260});
  canvas.fillBox(599, 259, 2, 2, 0x0000FF);
  QImage frame = canvas.frame();
  ASSERT_EQ(frame.size(), QSize(600, 260));
  EXPECT_EQ(frame.pixel(599, 259) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(canvas.pixel(600, 260), kWhite);
  EXPECT_EQ(canvas.frameSize(), (FrameSize{600, 260}));
}

TEST(QtCanvas, RasterOpsCombineTheColoursBitByBit) {
  struct Case {
    RasterOp op;
    Colour before, source, after;
  };
  const Case cases[] = {
      {RasterOp::SrcCopy, 0xC0C0FF, 0x123456, 0x123456},
      {RasterOp::SrcAnd, 0xC0C0FF, 0x000000, 0x000000},  // mask black: hole
      {RasterOp::SrcAnd, 0xC0C0FF, 0xFFFFFF, 0xC0C0FF},  // mask white: kept
      {RasterOp::SrcAnd, 0x0F0FF0, 0x3C3C3C, 0x0C0C30},
      {RasterOp::SrcPaint, 0x000000, 0x2080FF, 0x2080FF},  // colour into the hole
      {RasterOp::SrcPaint, 0xC0C0FF, 0x000000, 0xC0C0FF},  // black background: kept
      {RasterOp::SrcPaint, 0x0F0FF0, 0x3C3C3C, 0x3F3FFC},
  };
  for (const Case& c : cases) {
    QtCanvas canvas(8, 8);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(QColor(c.source & 0xFF, (c.source >> 8) & 0xFF, c.source >> 16));
    canvas.setPicture(sheetPicture(3), picture);
    canvas.fillBox(0, 0, 8, 8, c.before);
    canvas.blit(3, 4, 2, 2, sheetPicture(3), 0, 0, c.op);
    EXPECT_EQ(canvas.pixel(3, 4), c.after) << std::hex << c.before << " " << c.source;
    EXPECT_EQ(canvas.pixel(4, 5), c.after);
    EXPECT_EQ(canvas.pixel(5, 4), c.before);
    EXPECT_EQ(canvas.pixel(3, 6), c.before);
  }
}

// Each pixel of the canvas either stays white or shows the picture pixel that
// the copy puts there; parts of the rectangle outside the picture or the
// canvas are left out.
TEST(QtCanvas, BlitIsClippedToSourceAndDestination) {
  struct Case {
    int x, y, w, h, srcX, srcY;
  };
  const Case cases[] = {
      {1, 1, 4, 3, 0, 0},    // the whole picture
      {2, 1, 2, 2, 1, 1},    // a part of it
      {-2, -1, 4, 3, 0, 0},  // over the top-left corner of the canvas
      {7, 4, 4, 3, 0, 0},    // over the bottom-right corner
      {3, 2, 6, 5, 1, 1},    // larger than what the picture has
      {3, 2, 3, 3, -1, -2},  // starting left of and above the picture
      {0, 0, 4, 3, 4, 0},    // wholly right of the picture
      {12, 0, 4, 3, 0, 0},   // wholly right of the canvas
  };
  const QImage picture = numberedPicture();
  for (const Case& c : cases) {
    QtCanvas canvas(9, 6);
    canvas.setPicture(facePicture(2), picture);
    canvas.blit(c.x, c.y, c.w, c.h, facePicture(2), c.srcX, c.srcY, RasterOp::SrcCopy);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 9; ++x) {
        int sx = x - c.x + c.srcX, sy = y - c.y + c.srcY;
        bool inRect = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
        bool inPicture = sx >= 0 && sx < 4 && sy >= 0 && sy < 3;
        Colour expected = inRect && inPicture ? pictureColour(picture, sx, sy) : kWhite;
        ASSERT_EQ(canvas.pixel(x, y), expected) << "case " << c.x << "," << c.y << " pixel " << x << "," << y;
      }
    }
  }
}

TEST(QtCanvas, BlitFromAPictureNotLoadedDrawsNothing) {
  QtCanvas canvas(10, 10);
  canvas.blit(0, 0, 10, 10, PictureId::Title, 0, 0, RasterOp::SrcAnd);
  EXPECT_EQ(canvas.pixel(5, 5), kWhite);
}

// The canvas remembers what it painted, to whiten only that at a clear and
// to tell its view what to compare. Whatever the drawing, a clear must leave
// the whole frame white, and every pixel that changed must lie in the
// reported change.
TEST(QtCanvas, AClearWhitensAllThatWasDrawnAndChangesAreReported) {
  QImage sheet(120, 96, QImage::Format_RGB32);
  sheet.fill(qRgb(0, 0, 200));
  const std::function<void(QtCanvas&)> draws[] = {
      [](QtCanvas& c) { c.fillBox(290, 230, 40, 40, 0x00FF00); },
      [](QtCanvas& c) { c.fillBox(-5, -5, 12, 9, 0x0000FF); },
      [](QtCanvas& c) { c.blit(250, 200, 60, 50, PictureId::Sheet0, 0, 0, RasterOp::SrcCopy); },
      [](QtCanvas& c) {
        c.setPrintPosition(280, 225);
        c.print("レベル 12", true);
      },
  };
  QtCanvas canvas(320, 260);
  canvas.setPicture(PictureId::Sheet0, sheet);
  for (size_t i = 0; i < std::size(draws); ++i) {
    SCOPED_TRACE(i);
    canvas.clear();
    const QImage before = canvas.frame();
    changedRegion(canvas);
    draws[i](canvas);
    const QImage after = canvas.frame();
    const QRegion changed = changedRegion(canvas);
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 300; ++x) {
        if (before.pixel(x, y) != after.pixel(x, y)) {
          ASSERT_TRUE(changed.contains(QPoint(x, y))) << x << "," << y;
        }
      }
    }
    canvas.clear();
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 300; ++x) ASSERT_EQ(canvas.pixel(x, y), kWhite) << x << "," << y;
  }
}

// A frame is the calls from a clear. Drawn again the same, it is left on the
// surface and reports no change; a different call, a drawing on top without
// a clear, or new pictures under the same calls draw it again.
TEST(QtCanvas, AFrameDrawnAgainTheSameChangesNothingAndAnyDifferenceDrawsIt) {
  QtCanvas canvas(300, 240);
  canvas.setPicture(PictureId::Title, numberedPicture());
  changedRegion(canvas);  // all of it, new
  auto frame = [&](Colour fill) {
    canvas.clear();
    canvas.fillBox(10, 10, 20, 20, fill);
    canvas.blit(40, 40, 4, 3, PictureId::Title, 0, 0, RasterOp::SrcCopy);
  };
  frame(0x0000FF);
  EXPECT_EQ(changedRegion(canvas), QRegion(10, 10, 34, 33));
  frame(0x0000FF);
  EXPECT_TRUE(changedRegion(canvas).isEmpty()) << "the same frame again";
  EXPECT_EQ(canvas.pixel(15, 15), 0x0000FFu);
  EXPECT_EQ(canvas.pixel(41, 40), pictureColour(numberedPicture(), 1, 0));

  frame(0x00FF00);
  EXPECT_TRUE(changedRegion(canvas).contains(QRect(10, 10, 20, 20))) << "a different fill";
  EXPECT_EQ(canvas.pixel(15, 15), 0x00FF00u);

  canvas.fillBox(0, 0, 1, 1, 0);
  EXPECT_EQ(changedRegion(canvas), QRegion(0, 0, 1, 1)) << "a drawing on top of the frame";
  frame(0x00FF00);
  EXPECT_FALSE(changedRegion(canvas).isEmpty()) << "the frame without the drawing on top";
  EXPECT_EQ(canvas.pixel(0, 0), kWhite);

  QImage dark(4, 3, QImage::Format_RGB32);
  dark.fill(Qt::black);
  canvas.setPicture(PictureId::Title, dark);
  frame(0x00FF00);
  EXPECT_FALSE(changedRegion(canvas).isEmpty()) << "the same calls on new pictures";
  EXPECT_EQ(canvas.pixel(41, 40), 0u);
}

// Calls with a clear inside them are kept after the frame they were drawn
// on, so that the same calls again from a clear draw nothing; each keeps its
// own text, so that other texts printed in the same places show theirs.
TEST(QtCanvas, CallsKeptAfterTheFrameTheyWereDrawnOnKeepTheirOwnTexts) {
  auto print = [](QtCanvas& c, int y, std::string_view text) {
    c.setPrintPosition(10, y);
    c.print(text, true);
  };
  QtCanvas canvas(300, 240);
  canvas.clear();
  print(canvas, 10, "あ");
  canvas.frame();
  print(canvas, 60, "い");
  canvas.clear();
  print(canvas, 110, "う");
  canvas.frame();
  auto last = [&](QtCanvas& c) {
    c.clear();
    print(c, 10, "あ");
    print(c, 60, "あ");
    c.clear();
    print(c, 110, "い");
    return c.frame();
  };
  QtCanvas fresh(300, 240);
  EXPECT_EQ(last(canvas), last(fresh));
}

namespace {

// A masked sprite: an AND mask, white around a black 8 x 8 box, and the
// picture ORed into the box.
QImage spriteSheet() {
  QImage sheet(32, 16, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  for (int y = 4; y < 12; ++y) {
    for (int x = 4; x < 12; ++x) {
      sheet.setPixel(x, y, qRgb(0, 0, 0));
      sheet.setPixel(16 + x, y, qRgb(40 * (x - 4), 200, 30 * (y - 4)));
    }
  }
  return sheet;
}

// One tick of a game screen drawn on top of the last, as play draws it: the
// well and the panel filled, texts on the panel and one just beside it
// (on what the tick before left there), and a piece masked into the well.
void playTick(QtCanvas& c, int tick) {
  c.fillBox(20, 0, 120, 240, 0xC0C0FF);
  c.fillBox(160, 140, 100, 36, 0xC0C0FF);
  c.setFontSize(12);
  c.setTextColour(0x0000FF);
  c.setPrintPosition(160, 140);
  c.print(tick % 40 < 20 ? "レベル 3" : "レベル 4", true);
  c.setPrintPosition(150, 190);
  c.print("次の", true);
  for (int i = 0; i < 1 + tick % 3; ++i) {
    const int y = (tick * 4 + 40 * i) % 220;
    c.blit(30 + 20 * i, y, 16, 16, PictureId::Sheet0, 0, 0, RasterOp::SrcAnd);
    c.blit(30 + 20 * i, y, 16, 16, PictureId::Sheet0, 16, 0, RasterOp::SrcPaint);
  }
}

// One tick of a screen drawn from a clear: a box that grows and shrinks, a
// text that comes and goes, a copy that moves.
void clearTick(QtCanvas& c, int tick) {
  c.clear();
  c.fillBox(10, 10, 20 + (tick * 7) % 60, 30, 0x00FF00);
  if (tick % 5 < 3) {
    c.setPrintPosition(40, 100);
    c.print("ランキング", false);
    c.print(" 1", true);
  }
  c.blit(100 + tick % 50, 150, 16, 16, PictureId::Sheet0, 16, 0, RasterOp::SrcCopy);
}

}  // namespace

// A frame that differs from the last only in part is drawn again only there;
// whatever the frames, the surface must hold what drawing each of them whole
// gives. The reference canvas is given its pictures again before each
// frame, which has it draw the frame whole.
TEST(QtCanvas, AFrameDrawnOnlyWhereItDiffersIsTheFrameDrawnWhole) {
  const QImage sheet = spriteSheet();
  QtCanvas partial(300, 240), whole(300, 240);
  partial.setPicture(PictureId::Sheet0, sheet);
  const std::function<void(QtCanvas&, int)> ticks[] = {playTick, clearTick, playTick};
  int tick = 0;
  for (const auto& draw : ticks) {
    for (int n = 0; n < 45; ++n, ++tick) {
      SCOPED_TRACE(tick);
      whole.setPicture(PictureId::Sheet0, sheet);
      draw(partial, tick);
      draw(whole, tick);
      const QImage got = partial.frame(), want = whole.frame();
      ASSERT_EQ(got, want);
      const QRegion changed = changedRegion(partial);
      changedRegion(whole);
      long area = 0;
      for (const QRect& part : changed) area += part.width() * part.height();
      if (n > 0) {
        EXPECT_LT(area, 300 * 240 / 4) << "drawn again only where it differs";
      }
    }
  }
}

// Two wells' pieces, one drawn first and one last with many calls alike
// between them: when only the pieces move, the frame is drawn again only
// where they were and are.
TEST(QtCanvas, AFrameDifferingAtBothEndsOfItsCallsIsDrawnAgainOnlyThere) {
  auto frame = [](QtCanvas& c, int step) {
    c.fillBox(0, 0, 300, 240, 0xC0C0FF);
    auto piece = [&](int x, int y) {
      c.blit(x, y, 16, 16, PictureId::Sheet0, 0, 0, RasterOp::SrcAnd);
      c.blit(x, y, 16, 16, PictureId::Sheet0, 16, 0, RasterOp::SrcPaint);
    };
    piece(10 + step, 10);
    for (int i = 0; i < 30; ++i) c.fillBox(40 + 8 * (i % 25), 100 + 10 * (i / 25), 6, 6, 0x00FF00 + i);
    piece(200, 10 + step);
  };
  const QImage sheet = spriteSheet();
  QtCanvas partial(300, 240), whole(300, 240);
  partial.setPicture(PictureId::Sheet0, sheet);
  frame(partial, 0);
  changedRegion(partial);
  frame(partial, 1);
  whole.setPicture(PictureId::Sheet0, sheet);
  frame(whole, 1);
  EXPECT_EQ(partial.frame(), whole.frame());
  EXPECT_EQ(changedRegion(partial), QRegion(10, 10, 17, 16) + QRegion(200, 10, 16, 17));
}

namespace {

constexpr Colour kPanelPink = 0xC0C0FF;
constexpr Colour kLabelRed = 0x0000FF;

// The score panel's label as play prints it: from the panel's corner, so
// that its antialiased edge lies partly beside the panel, on whatever the
// frame before left there.
void label(QtCanvas& c, int x, int y, std::string_view text) {
  c.setFontSize(14);
  c.setTextColour(kLabelRed);
  c.setPrintPosition(x, y);
  c.print(text, true);
}

void panel(QtCanvas& c) { c.fillBox(160, 140, 100, 36, kPanelPink); }

void panelTick(QtCanvas& c, int) {
  panel(c);
  label(c, 160, 140, "愛情");
}

// A label half beside the panel, as the next box's is.
void besideTick(QtCanvas& c, int) {
  panel(c);
  label(c, 140, 150, "次の");
}

// For some ticks something else paints beside the panel, under the label:
// a fill before it, a copy after it over its corner, then one over its
// first letter, which leaves the label there drawn on the copy's pixels.
void groundChangesTick(QtCanvas& c, int tick) {
  if (tick >= 160 && tick < 163) c.fillBox(136, 148, 14, 30, 0x00FF00);
  panel(c);
  label(c, 140, 150, "次の");
  if (tick >= 330 && tick < 332) c.blit(138, 148, 4, 3, PictureId::Title, 0, 0, RasterOp::SrcCopy);
  if (tick >= 340 && tick < 342) c.blit(140, 150, 16, 16, PictureId::Sheet0, 16, 0, RasterOp::SrcCopy);
}

// The same text printed twice: beside nothing, and on a fill of its own
// colour, where drawing it changes no pixel.
void twiceTick(QtCanvas& c, int) {
  c.fillBox(100, 60, 80, 40, kLabelRed);
  label(c, 150, 190, "次の");
  label(c, 110, 70, "次の");
}

// A piece masked in under the label's edge, a tick at a time.
void pieceUnderTick(QtCanvas& c, int tick) {
  panel(c);
  label(c, 160, 140, "愛情");
  const int x = 120 + 4 * (tick % 12);
  c.blit(x, 130, 16, 16, PictureId::Sheet0, 0, 0, RasterOp::SrcAnd);
  c.blit(x, 130, 16, 16, PictureId::Sheet0, 16, 0, RasterOp::SrcPaint);
}

}  // namespace

// A frame drawn on top of the last whose only difference from it lies under
// a text beside its fill must show what drawing it whole shows. A text's
// antialiased edge drawn again on itself darkens a step a frame until it is
// at rest; from then on, the same frame again draws and reports nothing.
TEST(QtCanvas, ATextBesideItsFillIsDrawnAgainOnlyUntilItsEdgeIsAtRest) {
  struct Case {
    const char* name;
    std::function<void(QtCanvas&, int)> tick;
    std::vector<std::pair<int, int>> quiet;  // from, to: ticks that must report no change
  };
  const Case cases[] = {
      {"a label over the panel's edge", panelTick, {{1, 519}}},
      {"a label half beside the panel", besideTick, {{150, 519}}},
      {"its ground beside the panel painted for some ticks", groundChangesTick,
       {{150, 159}, {161, 162}, {300, 329}, {333, 339}, {480, 519}}},
      {"the same text where drawing it changes nothing", twiceTick, {{150, 519}}},
      {"a piece passing under its edge", pieceUnderTick, {}},
  };
  const QImage sheet = spriteSheet();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    QtCanvas partial(300, 240), whole(300, 240);
    partial.setPicture(PictureId::Sheet0, sheet);
    partial.setPicture(PictureId::Title, numberedPicture());
    for (int tick = 0; tick < 520; ++tick) {
      SCOPED_TRACE(tick);
      whole.setPicture(PictureId::Sheet0, sheet);
      whole.setPicture(PictureId::Title, numberedPicture());
      test.tick(partial, tick);
      test.tick(whole, tick);
      ASSERT_EQ(partial.frame(), whole.frame());
      const QRegion changed = changedRegion(partial);
      changedRegion(whole);
      const bool quiet = std::any_of(test.quiet.begin(), test.quiet.end(),
                                     [&](auto span) { return tick >= span.first && tick <= span.second; });
      if (quiet) {
        ASSERT_TRUE(changed.isEmpty()) << "changed around " << changed.boundingRect().x() << ","
                                       << changed.boundingRect().y();
      }
    }
  }
}
