#include "tools/autoplay/planner.h"

#include <algorithm>
#include <limits>

#include "opponent/well_score.h"

namespace {

constexpr int16_t kFirstColumn = -1;
constexpr int16_t kLastColumn = 12;
// A pair takes at most this many ticks from its lock until the next pair is
// under control; a field that keeps moving longer is taken as broken.
constexpr int kSettleLimit = 3000;
// Points scored weigh far more than the look of the field.
constexpr double kPointWeight = 40.0;
constexpr double kGameOverValue = -1e9;
// How many of the best placements are looked at with the next pair.
constexpr size_t kLookAhead = 8;
// Packing: every piece kept in the well outweighs any look of the field.
constexpr double kPieceWeight = 1000.0;

Goal goal = Goal::Points;

bool underControl(const GameState& s) { return s.mode == kPlay && s.phase == kControl; }

DemoEvent keyEvent(long tick, DemoEvent::Kind kind, Key key) {
  DemoEvent e;
  e.tick = tick;
  e.kind = kind;
  e.key = key;
  return e;
}

// Steers the pair one tick at a time from what the game shows. Each turn and
// each sideways step is one press followed by one tick with every key up, so
// that each press meets an open repeat gate. A press is first tried on a copy
// for one tick and made only when it does what it is meant to: a turn moves
// the pose on, a step passes the move test. When neither can happen yet (a
// turn that sticks out over the top, a wall) the down arrow is tapped to
// bring the pair a row lower. Once pose and column are right the down arrow
// is held, until the lock for a drop, or until the pair is a couple of rows
// above its landing place otherwise; it is let go after the lock. A tuck is
// one more press during the grace delay, after which every key stays up.
class Steering {
 public:
  Steering(Session& session, Placement target, Outcome& out) : s_(session), target_(target), out_(out) {}

  // Sends the events due before the next tick; false when the plan failed.
  bool nextTick() {
    if (!underControl(s_.state())) {
      if (holding(Key::Down)) send(DemoEvent::Up, Key::Down);
      return true;
    }
    if (pressed_) {
      // The turn key first, as the demos have always let go of it.
      if (holding(Key::Space)) send(DemoEvent::Up, Key::Space);
      for (const KeyEntry& k : kKeys) {
        if (k.key != Key::Space && holding(k.key)) send(DemoEvent::Up, k.key);
      }
      pressed_ = false;
      if (!tucked_ && there() && wantsDown()) send(DemoEvent::Down, Key::Down);
      return true;
    }
    if (tucked_) return true;
    if (there()) return descend();
    if (++presses_ > kPressLimit) return false;
    press();
    return true;
  }

 private:
  // Enough presses for three turns, the longest way across, wall kicks the
  // wrong way and rows of waiting; a pair still not there is stuck.
  static constexpr int kPressLimit = 40;
  // A settling pair is let go this many rows above its landing place.
  static constexpr int16_t kReleaseRows = 2;
  // The tuck is pressed before this tick of the grace delay, which has 11.
  static constexpr int kTuckTick = 5;

  struct Press {
    bool turn = false;
    Key step = Key::Down;  // Left or Right for a sideways step
    bool sideways = false;
  };

  bool there() const {
    const GameState& g = s_.state();
    return g.pairTurn == target_.turn && g.pairX == target_.column;
  }

  // Pose and column are right: the down arrow as the landing wants it, and
  // the tuck when its tick of the grace delay has come.
  bool descend() {
    if (target_.landing == Landing::Tuck && s_.state().lockArmed == 1 && ++armedTicks_ == kTuckTick) return tuck();
    const bool down = wantsDown();
    if (down != holding(Key::Down)) send(down ? DemoEvent::Down : DemoEvent::Up, Key::Down);
    return true;
  }

  bool wantsDown() {
    if (target_.landing == Landing::Drop) return true;
    if (landingRow_ < 0) landingRow_ = landingRow();
    return s_.state().pairY < landingRow_ - kReleaseRows;
  }

  // The row on which the pair stops falling with the down arrow held.
  int16_t landingRow() const {
    Session trial = s_;
    if (!trial.holds(Key::Down)) trial.apply(keyEvent(trial.tick() + 1, DemoEvent::Down, Key::Down));
    while (underControl(trial.state()) && trial.state().lockArmed == 0) trial.step();
    return trial.state().pairY;
  }

  // The one press of the grace delay, made only when a trial shows that it
  // moves the pair; every key stays up after it until the lock.
  bool tuck() {
    const bool turn = target_.tuck == Key::Space;
    const Press p{turn, target_.tuck, !turn};
    if (!works(p)) return false;
    make(p);
    tucked_ = true;
    out_.tucked = true;
    return true;
  }

  void press() {
    const GameState& g = s_.state();
    const bool turn = g.pairTurn != target_.turn;
    Press side{false, g.pairX > target_.column ? Key::Left : Key::Right, g.pairX != target_.column};
    for (Press p : {Press{turn, side.step, side.sideways}, Press{turn, side.step, false}, side}) {
      if (!(p.turn || p.sideways) || !works(p)) continue;
      make(p);
      return;
    }
    pressed_ = true;
    send(DemoEvent::Down, Key::Down);
  }

  void make(Press p) {
    pressed_ = true;
    if (p.turn) {
      send(DemoEvent::Down, Key::Space);
      ++out_.turns;
    }
    if (p.sideways) {
      send(DemoEvent::Down, p.step);
      ++out_.taps;
    }
  }

  // Plays the press for one tick on a copy. A step that passes the move test
  // is the one thing that raises the shared repeat counter.
  bool works(Press p) const {
    Session trial = s_;
    const GameState& before = s_.state();
    if (p.turn) trial.apply(keyEvent(trial.tick() + 1, DemoEvent::Down, Key::Space));
    if (p.sideways) trial.apply(keyEvent(trial.tick() + 1, DemoEvent::Down, p.step));
    try {
      trial.step();
    } catch (const FatalError&) {
      return false;
    }
    const GameState& after = trial.state();
    if (p.turn && after.pairTurn != (before.pairTurn + 1) % 4) return false;
    if (p.sideways && after.moveRepeat != before.moveRepeat + 1) return false;
    return true;
  }

  bool holding(Key k) const { return s_.holds(k); }

  void send(DemoEvent::Kind kind, Key key) {
    DemoEvent e = keyEvent(s_.tick() + 1, kind, key);
    s_.apply(e);
    out_.events.push_back(e);
  }

  Session& s_;
  Placement target_;
  Outcome& out_;
  int presses_ = 0;
  bool pressed_ = false;  // keys went down before the last tick
  bool tucked_ = false;
  int16_t landingRow_ = -1;  // not yet worked out
  int armedTicks_ = 0;       // ticks of the grace delay seen at the target
};

double outcomeValue(const Outcome& o) {
  const GameState& s = o.after.state();
  if (s.mode != kPlay) return kGameOverValue + o.after.tick();
  if (goal == Goal::Packing) return kPieceWeight * s.field.liveCount + wellScore(s.field);
  return kPointWeight * o.gained + wellScore(s.field);
}

// The best value the next pair can reach from this outcome, its own points
// included; a game that ended keeps its own value.
double lookAheadValue(const Outcome& o) {
  if (o.after.state().mode != kPlay) return outcomeValue(o);
  double best = kGameOverValue;
  for (const Outcome& next : reachablePlacements(o.after, Landing::Drop)) best = std::max(best, outcomeValue(next));
  return goal == Goal::Packing ? best : kPointWeight * o.gained + best;
}

// A drop locks at the target; the other landings lock when the grace delay
// runs out, at the target unless a tuck moved the pair on.
bool landedAsPlanned(const GameState& s, Placement target, const Outcome& o) {
  if (target.landing == Landing::Drop) return s.pairX == target.column && s.pairTurn == target.turn;
  if (!o.graceLock) return false;
  if (target.landing == Landing::Tuck) return o.tucked;
  return s.pairX == target.column && s.pairTurn == target.turn;
}

}  // namespace

bool playPlacement(const Session& from, Placement target, Outcome& out) {
  out = Outcome{target, {}, from};
  Session& s = out.after;
  Steering steering(s, target, out);
  try {
    while (underControl(s.state())) {
      if (!steering.nextTick()) return false;
      const bool dropKey = s.holds(Key::Down);
      s.step();
      out.graceLock = !dropKey;  // what counts is the tick of the lock
    }
    if (!landedAsPlanned(s.state(), target, out)) return false;
    for (int i = 0; i < kSettleLimit && s.state().mode == kPlay && !underControl(s.state()); ++i) {
      steering.nextTick();
      s.step();
    }
  } catch (const FatalError&) {
    return false;
  }
  if (s.state().mode == kPlay && !underControl(s.state())) return false;
  out.gained = static_cast<int16_t>(s.state().score - from.state().score);
  return true;
}

std::vector<Outcome> reachablePlacements(const Session& from, Landing landing) {
  // Without a tuck the key is not used: one round per pose and column.
  std::vector<Key> tucks{Key::Space};
  if (landing == Landing::Tuck) tucks = {Key::Left, Key::Right, Key::Space};
  std::vector<Outcome> found;
  for (int16_t turn = 0; turn < 4; ++turn) {
    for (int16_t column = kFirstColumn; column <= kLastColumn; ++column) {
      for (Key tuck : tucks) {
        Outcome o;
        if (playPlacement(from, {turn, column, landing, tuck}, o)) found.push_back(std::move(o));
      }
    }
  }
  return found;
}

void setGoal(Goal g) { goal = g; }

bool choosePlacement(const Session& from, Landing landing, Outcome& best) {
  std::vector<Outcome> first = reachablePlacements(from, landing);
  if (first.empty()) return false;
  std::sort(first.begin(), first.end(),
            [](const Outcome& a, const Outcome& b) { return outcomeValue(a) > outcomeValue(b); });
  double bestValue = -std::numeric_limits<double>::infinity();
  size_t bestIndex = 0;
  for (size_t i = 0; i < first.size() && i < kLookAhead; ++i) {
    double v = lookAheadValue(first[i]);
    if (v <= bestValue) continue;
    bestValue = v;
    bestIndex = i;
  }
  best = std::move(first[bestIndex]);
  return true;
}
