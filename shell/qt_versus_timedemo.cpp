/*
 * Plays a match without a window, drawing each tick into an off-screen frame and giving dumps,
 * frames and sounds to the harness. Both entry points fill a HeadlessMatch and pass it to
 * playHeadless, which ticks the MatchRun until the match or the run's limit ends it and then calls
 * the caller's atEnd step. One tick counter numbers the frames, dumps and logged sounds alike. The
 * exit code is 0 on success, 1 when the pictures cannot be loaded and 2 when the harness or atEnd
 * reports a failure.
 */
#include "shell/qt_versus_timedemo.h"

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "core/game.h"
#include "draw/versus_screen.h"
#include "draw/well_canvas.h"
#include "duel/match_run.h"
#include "duel/versus_view.h"
#include "harness/harness.h"
#include "platform/plain_host.h"
#include "platform/qt_canvas.h"
#include "platform/qt_language.h"
#include "replays/match_replay_file.h"
#include "shell/match_dump.h"

namespace {

// A silent host whose music and effects go to the harness's sound log.
class LoggedHost : public PlainHost {
 public:
  // The tick is kept by reference, so a sound is logged under the counter's value at that moment;
  // the counter must outlive the host.
  LoggedHost(Harness& harness, const long& tick) : harness_(harness), tick_(tick) {}
  void sendMusicCommand(std::string_view command) override { harness_.logMusic(tick_, command); }
  void playSoundFile(std::string_view file) override { harness_.logEffect(tick_, file); }

 private:
  Harness& harness_;
  const long& tick_;
};

// What a headless match plays: who sits on each side, the seed and the
// date, and a replay's changes when it plays one back.
struct HeadlessMatch {
  std::array<Contender, 2> contenders;
  std::string_view leftName;
  long seed = 0;
  std::string date;
  const MatchReplay* replay = nullptr;
};

// The run ends where the match ends, at the demo's end, or at the replay's.
bool stopsAfter(const Harness& harness, const HeadlessMatch& m, long tick) {
  // Tested before each tick, so a replay whose endTick is 0 plays none.
  return m.replay ? tick >= m.replay->endTick : harness.finishedAfter(tick);
}

// endTick is the number of ticks played, the same count stopsAfter compares on playback.
MatchReplay replayOf(const MatchRun& run, const HeadlessMatch& m, const std::array<Strength, 2>& levels, long tick) {
  MatchReplay r;
  r.mode = MatchMode::ComputerVsComputer;
  r.levels = levels;
  r.seed = m.seed;
  r.date = m.date;
  r.changes = run.changes();
  r.endTick = tick;
  return r;
}

int playHeadless(Harness& harness, const QString& programDir, const HeadlessMatch& m,
                 const std::function<std::string(const MatchRun&, long)>& atEnd) {
  QtCanvas frame(kVersusFrameWidth, kVersusFrameHeight, FrameSize{kVersusFrameWidth, kVersusFrameHeight});
  if (QString error = frame.loadPictures(programDir); !error.isEmpty()) {
    std::fprintf(stderr, "reppora: %s\n", qPrintable(error));
    return 1;
  }
  WellCanvas leftCanvas(frame, wellFrameLeft(0), kWellFrameTop, CompanionShown::No);
  WellCanvas rightCanvas(frame, wellFrameLeft(1), kWellFrameTop, CompanionShown::Yes);
  long tick = 0;
  // Only the left side's sounds reach the log; the right side gets a plain host.
  LoggedHost leftHost(harness, tick);
  PlainHost rightHost;
  leftHost.date = rightHost.date = m.date;
  MatchRun run(m.contenders[0], m.contenders[1], m.seed, {&leftCanvas, &rightCanvas}, {Ports(leftHost), Ports(rightHost)});
  if (m.replay) run.playBack(m.replay->changes);
  const std::array<Game*, 2> games{&run.game(0), &run.game(1)};

  frame.clear();
  bool on = true;
  while (on && !stopsAfter(harness, m, tick)) {
    // Counted before the run's tick, so the sounds made in it carry the same number as its frame
    // and dump; the first is 1.
    ++tick;
    // When this turns false the last tick is still drawn and dumped, as the loop tests it only at
    // its head.
    on = run.tick();
    drawVersusFrame(frame, games, versusViewOf(run.match(), m.leftName));
    if (std::string path = harness.framePath(tick); !path.empty() && !frame.frame().save(QString::fromStdString(path)))
      harness.frameNotSaved(path);
    if (harness.wantsDump(tick)) harness.writeDump(matchDump(run, tick));
    if (!harness.failure().empty()) break;
  }
  if (harness.failure().empty() && harness.wantsFinalDump()) harness.writeDump(matchDump(run, tick));
  // A harness failure skips atEnd, so a run cut short saves no replay.
  const std::string failure = harness.failure().empty() ? atEnd(run, tick) : harness.failure();
  if (!failure.empty()) {
    std::fprintf(stderr, "reppora: %s\n", failure.c_str());
    return 2;
  }
  std::printf("%ld ticks of a match, result %s\n", tick, resultName(run.match().result()));
  return 0;
}

}  // namespace

int playVersusTimedemo(Harness& harness, const QString& programDir) {
  // The computers option must be set by the time this is called, as it is dereferenced here.
  const std::array<Strength, 2> levels = *harness.options().computers;
  HeadlessMatch m{{Contender{levels[0]}, Contender{levels[1]}},
                  shownText(strengthName(levels[0])),
                  harness.options().seed,
                  harness.script().date.value_or(PlainHost{}.date),
                  nullptr};
  // Capturing by reference works because playHeadless calls this before it returns, while m and
  // levels still exist.
  return playHeadless(harness, programDir, m, [&](const MatchRun& run, long tick) -> std::string {
    const std::string& path = harness.options().saveReplay;
    if (path.empty()) return "";
    std::string error = writeMatchReplayFile(path, replayOf(run, m, levels, tick));
    return error.empty() ? "" : "the match replay was not saved: " + error;
  });
}

int playMatchReplay(Harness& harness, const QString& programDir, const MatchReplay& replay) {
  const bool leftComputer = replay.mode == MatchMode::ComputerVsComputer;
  // Both sides press only what the replay says: no opponent thinks again.
  HeadlessMatch m{{Contender{}, Contender{}}, leftComputer ? shownText(strengthName(replay.levels[0])) : std::string_view(), replay.seed, replay.date,
                  &replay};
  return playHeadless(harness, programDir, m, [](const MatchRun&, long) { return std::string(); });
}
