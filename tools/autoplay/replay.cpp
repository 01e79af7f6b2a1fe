/*
 * Runs the events through a fresh Session up to the last event's tick and gathers the figures on
 * the way.
 */
#include "tools/autoplay/replay.h"

#include "harness/state_dump.h"
#include "tools/autoplay/session.h"

namespace {

// What the dump tells about the window that this host can know.
WindowView windowOf(const PlainHost& host) {
  WindowView w;
  w.bgmChecked = host.bgm;
  w.soundChecked = host.sound;
  w.form2Visible = host.nameEntry;
  return w;
}

}  // namespace

ReplayFigures replayDemo(const std::string& date, const std::vector<DemoEvent>& events, std::FILE* dump) {
  Session game;
  game.setDate(date);
  ReplayFigures f;
  // The events must be in tick order, since the last one sets the length; an empty list runs no
  // ticks.
  const long last = events.empty() ? 0 : events.back().tick;
  size_t next = 0;
  while (game.tick() < last) {
    while (next < events.size() && events[next].tick <= game.tick() + 1) game.apply(events[next++]);
    // Read before the step, so that the one tick that turns play into game over is caught with its
    // score.
    const bool playing = game.state().mode == kPlay;
    game.step();
    if (playing && game.state().mode == kGameOver) {
      f.gameOverTick = game.tick();
      f.score = game.state().score;
    }
    if (dump)
      std::fprintf(dump, "%s\n", dumpState(game.state(), game.tick(), game.draws(), windowOf(game.host())).c_str());
  }
  if (f.gameOverTick == 0) f.score = game.state().score;
  f.ticks = game.tick();
  f.maxChain = game.maxChain();
  return f;
}
