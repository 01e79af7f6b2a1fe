// versus_render: plays a seeded computer-vs-computer match headless and
// writes the versus frames it shows as PNG pictures, to look at the screens.
//
//   versus_render <output directory> [--seed N] [--left LEVEL] [--right LEVEL] [--every TICKS]
//                 [--colour-aid on|off]
//
// LEVEL is easy, normal or hard (default normal and hard). The right-hand
// well is hers: her face and bubble show beside it. Writes the first frame
// of each count of the countdown, a frame every TICKS ticks of play
// (default 600), and the result.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "draw/versus_screen.h"
#include "draw/well_canvas.h"
#include "duel/match_run.h"
#include "duel/versus_view.h"
#include "platform/qt_canvas.h"
#include "platform/qt_colour_aid.h"
#include "platform/qt_fonts.h"
#include "duel/match_run.h"

namespace {

struct Options {
  QString out;
  long seed = 1;
  Strength left = Strength::Normal;
  Strength right = Strength::Hard;
  long every = 600;
  bool colourAid = false;
};

std::optional<Strength> strengthNamed(std::string_view name) {
  if (name == "easy") return Strength::Easy;
  if (name == "normal") return Strength::Normal;
  if (name == "hard") return Strength::Hard;
  return std::nullopt;
}

std::optional<Options> parse(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Options o;
  o.out = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--seed") {
      o.seed = std::atol(value);
    } else if (flag == "--every") {
      o.every = std::max(1L, std::atol(value));
    } else if (flag == "--colour-aid") {
      o.colourAid = std::string_view(value) == "on";
    } else if (flag == "--left" || flag == "--right") {
      std::optional<Strength> s = strengthNamed(value);
      if (!s) return std::nullopt;
      (flag == "--left" ? o.left : o.right) = *s;
    } else {
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::optional<Options> o = parse(argc, argv);
  if (!o) {
    std::fprintf(stderr, "usage: versus_render <output directory> [--seed N] [--left LEVEL] [--right LEVEL] [--every TICKS] [--colour-aid on|off]\n");
    return 2;
  }
  if (!QDir().mkpath(o->out)) return 1;
  installFontSubstitutions();
  QtCanvas frame(kVersusFrameWidth, kVersusFrameHeight, FrameSize{kVersusFrameWidth, kVersusFrameHeight});
  if (QString error = frame.loadPictures(GAME_DIR); !error.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  if (QString error = setColourAid(frame, GAME_DIR, o->colourAid); !error.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  WellCanvas left(frame, wellFrameLeft(0), kWellFrameTop, CompanionShown::No);
  WellCanvas right(frame, wellFrameLeft(1), kWellFrameTop, CompanionShown::Yes);
  MatchRun run({o->left}, {o->right}, o->seed, {&left, &right});
  std::array<Game*, 2> games{&run.game(0), &run.game(1)};

  long tick = 0;
  int lastCount = 0;
  auto save = [&](const char* what) {
    const QString name = QDir(o->out).filePath(QString("%1-%2.png").arg(tick, 6, 10, QChar('0')).arg(what));
    if (!frame.frame().save(name)) std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
  };
  frame.clear();
  bool on = true;
  while (on) {
    on = run.tick();
    const VersusView view = versusViewOf(run.match(), frame.text(strengthName(o->left)));
    drawVersusFrame(frame, games, view);
    ++tick;
    if (view.countdown > 0 && view.countdown != lastCount) save("count");
    lastCount = view.countdown;
    if (view.countdown == 0 && run.match().phase() == MatchPhase::Play && run.match().playTicks() % o->every == 0)
      save("play");
    if (!on) save("result");
  }
  const MatchReport r = run.report();
  std::printf("%ld ticks of play, result %d, sent %d / %d\n", r.playTicks, static_cast<int>(r.result), r.sent[0], r.sent[1]);
  return 0;
}
