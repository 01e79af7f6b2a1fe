// The replay reader and player on any text: the reader never fails other
// than by refusing; a replay it accepts, written out, reads back the same;
// and watching it, for a few thousand ticks at most, keeps within the rules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "game/tick.h"
#include "platform/blank_canvas.h"
#include "platform/plain_host.h"
#include "records/top_ten.h"
#include "replays/replay_file.h"
#include "replays/replay_player.h"

namespace {

constexpr long kMostTicks = 3000;

void require(bool holds) {
  if (!holds) __builtin_trap();
}

bool sameEvents(const Replay& a, const Replay& b) {
  if (a.events.size() != b.events.size()) return false;
  for (size_t i = 0; i < a.events.size(); ++i) {
    const InputChange& x = a.events[i];
    const InputChange& y = b.events[i];
    if (x.tick != y.tick || x.kind != y.kind || (x.isKey() && x.key != y.key)) return false;
  }
  return true;
}

bool sameSwitches(const std::optional<ReplaySwitches>& a, const std::optional<ReplaySwitches>& b) {
  if (!a || !b) return !a && !b;
  return a->bgm == b->bgm && a->sound == b->sound;
}

bool sameReplay(const Replay& a, const Replay& b) {
  const CarriedState& c = a.carried;
  const CarriedState& d = b.carried;
  return a.draws == b.draws && a.date == b.date && c.dropping == d.dropping && c.removed == d.removed &&
         c.matchOn == d.matchOn && c.busy == d.busy && c.moveRepeat == d.moveRepeat &&
         c.turnRepeat == d.turnRepeat && sameSwitches(a.switches, b.switches) && a.score == b.score && a.endTick == b.endTick && sameEvents(a, b);
}

void watch(const Replay& replay) {
  PlainHost window;
  BlankCanvas canvas;
  GameState live;
  defaultRanking(live);
  live.bufW = 308;
  live.bufH = 248;
  ReplayPlayer player(replay, live, window, canvas);
  for (long t = 0; t < kMostTicks && !player.finished(); ++t) player.tick({});
  require(player.state().score >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReplayParseResult parsed = parseReplay(text);
  if (!parsed.ok()) {
    require(parsed.error.rfind("line ", 0) == 0 || parsed.error == "empty file" ||
            parsed.error == "the file ends before its end line");
    return 0;
  }
  const Replay& r = parsed.replay;
  require(r.draws >= 0 && r.draws <= kMaxReplayDraws && r.score >= 0 && r.endTick >= 2 && r.endTick <= kMaxReplayTick);
  ReplayParseResult again = parseReplay(formatReplay(r));
  require(again.ok());
  require(sameReplay(again.replay, r));
  // Names are kept on one line; any other byte comes back as it was.
  require(again.replay.name.find_first_of("\r\n") == std::string::npos);
  watch(r);
  return 0;
}
