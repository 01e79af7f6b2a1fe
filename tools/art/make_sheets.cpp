// Draws the piece sheets: the mask sheet0.png and the colour sheets
// sheet1.png .. sheet10.png, 120 x 96 pixels each, without alpha channel, and
// the colour aid's sheets marked1.png .. marked10.png: the colour sheets with
// their colour's mark (colour_marks.h) on every cell. Sheet 10 is the nuisance
// piece of a versus match.
//
// Every sprite is a glossy tube of radius half a cell that runs through the
// centres of its cells, so the four cells of a piece read as one rounded body.
// Its edges are hard (no blending into the background), because the game
// stamps sprites with a binary mask: the mask is black exactly where a sprite
// has pixels and white elsewhere, and no sprite pixel is pure black, so that
// OR-ing the colour sheet over the masked area loses nothing.
//
//   make_sheets <output directory>

#include <QColor>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "colour_marks.h"
#include "draw/sprite_layout.h"

namespace {

constexpr int kCell = kSpriteCell;
constexpr int kSheetWidth = 120;
constexpr int kSheetHeight = 96;
constexpr double kTubeRadius = kCell / 2.0;
constexpr int kDarkest = 24;  // floor of the brightest channel of a sprite pixel

using Sprite = SpriteImage;
constexpr const auto& kSprites = kSpriteImages;

// Body colours of sheets 1..10. Each sheet is shaded from its own colour
// alone, so adding one leaves the others' pixels as they were.
const std::array<QColor, 10> kColours = {
    QColor(238, 84, 36),    // red-orange
    QColor(44, 96, 232),    // blue
    QColor(36, 212, 64),    // bright green
    QColor(164, 210, 36),   // yellow-green
    QColor(222, 52, 204),   // magenta
    QColor(32, 200, 224),   // cyan
    QColor(246, 168, 24),   // amber
    QColor(100, 100, 108),  // dark grey
    QColor(192, 192, 198),  // light grey
    QColor(150, 134, 112),  // stone grey, warm between the two cool greys: the nuisance piece
};

struct Vec3 {
  double x, y, z;
};

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 normalized(Vec3 v) {
  double n = std::sqrt(dot(v, v));
  return {v.x / n, v.y / n, v.z / n};
}

const Vec3 kLight = normalized({-0.5, -0.7, 0.75});  // from the upper left, in front
const Vec3 kHalfway = normalized({kLight.x, kLight.y, kLight.z + 1.0});

// An axis-aligned rectangle of the tube's centre: a point for a lone cell, a
// line along a row or column of cells, or the square between the centres of a
// full 2 x 2 block, so that a square piece is one cushion instead of a ring.
struct Core {
  double x0, y0, x1, y1;
  double distance(double px, double py) const {
    double dx = std::max({x0 - px, 0.0, px - x1});
    double dy = std::max({y0 - py, 0.0, py - y1});
    return std::sqrt(dx * dx + dy * dy);
  }
};

double centre(int i) { return (i + 0.5) * kCell; }

std::vector<Core> cores(const Sprite& s) {
  std::vector<Core> list;
  for (int r = 0; r < s.rowCount(); ++r) {
    for (int c = 0; c < s.cols(); ++c) {
      if (!s.covered(c, r)) continue;
      list.push_back({centre(c), centre(r), centre(c), centre(r)});
      if (s.covered(c + 1, r)) list.push_back({centre(c), centre(r), centre(c + 1), centre(r)});
      if (s.covered(c, r + 1)) list.push_back({centre(c), centre(r), centre(c), centre(r + 1)});
      if (s.covered(c + 1, r) && s.covered(c, r + 1) && s.covered(c + 1, r + 1))
        list.push_back({centre(c), centre(r), centre(c + 1), centre(r + 1)});
    }
  }
  return list;
}

// Height of the tube's round cross-section over each pixel of the sprite's
// rectangle; negative where the pixel is not part of the sprite.
struct Relief {
  int w, h;
  std::vector<double> height;
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && height[y * w + x] >= 0; }
  double at(int x, int y) const { return inside(x, y) ? height[y * w + x] : 0.0; }
};

Relief relief(const Sprite& s) {
  std::vector<Core> list = cores(s);
  Relief r{s.cols() * kCell, s.rowCount() * kCell, {}};
  r.height.assign(r.w * r.h, -1.0);
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) {
      if (!s.covered(x / kCell, y / kCell)) continue;
      double d = 1e9;
      for (const Core& c : list) d = std::min(d, c.distance(x + 0.5, y + 0.5));
      if (d < kTubeRadius) r.height[y * r.w + x] = std::sqrt(kTubeRadius * kTubeRadius - d * d);
    }
  }
  return r;
}

// The relief blurred a little, so that the elbows and junctions of a piece
// blend smoothly instead of showing a crease where two tube parts meet.
std::vector<double> softened(const Relief& r) {
  static const double kWeights[3] = {0.40, 0.24, 0.06};
  std::vector<double> out(r.w * r.h, 0.0);
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) {
      double sum = 0;
      for (int j = -2; j <= 2; ++j)
        for (int i = -2; i <= 2; ++i) sum += kWeights[std::abs(i)] * kWeights[std::abs(j)] * r.at(x + i, y + j);
      out[y * r.w + x] = sum;
    }
  }
  return out;
}

int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

QColor lighter(const QColor& c, double amount) {
  auto up = [amount](int v) { return channel(v + (255 - v) * amount); };
  return QColor(up(c.red()), up(c.green()), up(c.blue()));
}

// Shaded body colour for a surface normal: diffuse light and a small white
// highlight.
QColor shade(const QColor& base, Vec3 n) {
  double diffuse = std::max(0.0, dot(n, kLight));
  double highlight = std::pow(std::max(0.0, dot(n, kHalfway)), 28.0);
  double k = 0.38 + 0.72 * diffuse;
  auto mix = [&](int v) { return v * k + 255.0 * 0.7 * highlight; };
  return QColor(channel(mix(base.red())), channel(mix(base.green())), channel(mix(base.blue())));
}

// Keeps a sprite pixel clear of pure black, so the OR stamp always shows it.
QColor lifted(const QColor& c) {
  int top = std::max({c.red(), c.green(), c.blue()});
  if (top >= kDarkest) return c;
  int add = kDarkest - top;
  return QColor(c.red() + add, c.green() + add, c.blue() + add);
}

bool onOutline(const Relief& r, int x, int y) {
  return !r.inside(x - 1, y) || !r.inside(x + 1, y) || !r.inside(x, y - 1) || !r.inside(x, y + 1);
}

void drawSprite(const Sprite& s, QImage& mask, std::vector<QImage>& sheets) {
  Relief r = relief(s);
  std::vector<double> soft = softened(r);
  auto height = [&](int x, int y) { return x >= 0 && y >= 0 && x < r.w && y < r.h ? soft[y * r.w + x] : 0.0; };
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) {
      if (!r.inside(x, y)) continue;
      mask.setPixel(s.left + x, s.top + y, qRgb(0, 0, 0));
      double gx = (height(x + 1, y) - height(x - 1, y)) / 2;
      double gy = (height(x, y + 1) - height(x, y - 1)) / 2;
      Vec3 n = normalized({-gx, -gy, 1.0});
      bool rim = onOutline(r, x, y);
      for (size_t k = 0; k < kColours.size(); ++k) {
        QColor c = shade(kColours[k], n);
        if (rim) c = lighter(c, 0.45);
        sheets[k].setPixel(s.left + x, s.top + y, lifted(c).rgb());
      }
    }
  }
}

// A mark shows as a deep shade of its colour on the light colours and as a
// pale tint of it on the dark ones, so that the piece keeps its colour under
// a mark that covers much of it; both stay clear of pure black, like every
// sprite pixel.
QRgb markColour(const QColor& body) {
  double luma = 0.299 * body.red() + 0.587 * body.green() + 0.114 * body.blue();
  auto mix = [](int c, int towards, double part) { return static_cast<int>(c + (towards - c) * part + 0.5); };
  if (luma < 110) return qRgb(mix(body.red(), 255, 0.8), mix(body.green(), 255, 0.8), mix(body.blue(), 255, 0.8));
  return lifted(QColor(mix(body.red(), 0, 0.75), mix(body.green(), 0, 0.75), mix(body.blue(), 0, 0.75))).rgb();
}

QImage marked(const QImage& sheet, int colour) {
  QImage out = sheet;
  QRgb ink = markColour(kColours[colour]);
  for (const Sprite& s : kSprites) {
    for (int r = 0; r < s.rowCount(); ++r) {
      for (int c = 0; c < s.cols(); ++c) {
        if (!s.covered(c, r)) continue;
        int left = s.left + c * kCell + colour_marks::kOffset;
        int top = s.top + r * kCell + colour_marks::kOffset;
        for (int y = 0; y < colour_marks::kSize; ++y)
          for (int x = 0; x < colour_marks::kSize; ++x)
            if (colour_marks::markPixel(colour, x, y)) out.setPixel(left + x, top + y, ink);
      }
    }
  }
  return out;
}

bool save(const QImage& image, const QString& name) {
  if (image.save(name, "PNG")) return true;
  std::fprintf(stderr, "make_sheets: cannot write %s\n", qPrintable(name));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sheets <output directory>\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "make_sheets: cannot create %s\n", argv[1]);
    return 1;
  }

  QImage mask(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
  mask.fill(Qt::white);
  std::vector<QImage> sheets;
  for (size_t n = 0; n < kColours.size(); ++n) {
    sheets.emplace_back(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    sheets.back().fill(Qt::black);
  }
  for (const Sprite& s : kSprites) drawSprite(s, mask, sheets);

  if (!save(mask, dir.filePath("sheet0.png"))) return 1;
  for (size_t n = 1; n <= sheets.size(); ++n) {
    const QImage& sheet = sheets[n - 1];
    if (!save(sheet, dir.filePath(QString("sheet%1.png").arg(n)))) return 1;
    if (!save(marked(sheet, static_cast<int>(n - 1)), dir.filePath(QString("marked%1.png").arg(n)))) return 1;
  }
  return 0;
}
