#include "shell/qt_versus_timedemo.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/game.h"
#include "draw/versus_screen.h"
#include "draw/well_canvas.h"
#include "duel/match_run.h"
#include "duel/versus_view.h"
#include "harness/harness.h"
#include "platform/plain_host.h"
#include "platform/qt_canvas.h"
#include "shell/match_dump.h"

namespace {

// A silent host whose music and effects go to the harness's sound log.
class LoggedHost : public PlainHost {
 public:
  LoggedHost(Harness& harness, const long& tick) : harness_(harness), tick_(tick) {}
  void sendMusicCommand(std::string_view command) override { harness_.logMusic(tick_, command); }
  void playSoundFile(std::string_view file) override { harness_.logEffect(tick_, file); }

 private:
  Harness& harness_;
  const long& tick_;
};

}  // namespace

int playVersusTimedemo(Harness& harness, const QString& programDir) {
  QtCanvas frame(kVersusFrameWidth, kVersusFrameHeight, FrameSize{kVersusFrameWidth, kVersusFrameHeight});
  if (QString error = frame.loadPictures(programDir); !error.isEmpty()) {
    std::fprintf(stderr, "reppora: %s\n", qPrintable(error));
    return 1;
  }
  WellCanvas leftCanvas(frame, wellFrameLeft(0), kWellFrameTop, CompanionShown::No);
  WellCanvas rightCanvas(frame, wellFrameLeft(1), kWellFrameTop, CompanionShown::Yes);
  long tick = 0;
  LoggedHost leftHost(harness, tick);
  PlainHost rightHost;
  const std::string date = harness.script().date.value_or(leftHost.date);
  leftHost.date = rightHost.date = date;
  const std::array<Strength, 2> strengths = *harness.options().computers;
  MatchRun run({strengths[0]}, {strengths[1]}, harness.options().seed, {&leftCanvas, &rightCanvas},
               {Ports(leftHost), Ports(rightHost)});
  const std::array<Game*, 2> games{&run.game(0), &run.game(1)};

  frame.clear();
  bool on = true;
  while (on && !harness.finishedAfter(tick)) {
    ++tick;
    on = run.tick();
    drawVersusFrame(frame, games, versusViewOf(run.match(), strengthName(strengths[0])));
    if (std::string path = harness.framePath(tick); !path.empty() && !frame.frame().save(QString::fromStdString(path)))
      harness.frameNotSaved(path);
    if (harness.wantsDump(tick)) harness.writeDump(matchDump(run, tick));
    if (!harness.failure().empty()) break;
  }
  if (harness.failure().empty() && harness.wantsFinalDump()) harness.writeDump(matchDump(run, tick));
  if (!harness.failure().empty()) {
    std::fprintf(stderr, "reppora: %s\n", harness.failure().c_str());
    return 2;
  }
  std::printf("%ld ticks of a match, result %s\n", tick, resultName(run.match().result()));
  return 0;
}
