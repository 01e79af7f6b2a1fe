/*
 * Converts tick input to a list of changes and back. The recorder compares a tick's held keys with
 * those it last saw and appends the differences after the clicks; the feed applies changes up to a
 * tick and hands out the resulting input. Each side keeps its own key state, so playback matches
 * only when both start from the same keys.
 */
#include "game/input_track.h"

InputChange InputChange::clicked(long tick, GameClick click) {
  switch (click) {
    case GameClick::Pause: return {tick, Pause, Key::Space};
    case GameClick::Bgm: return {tick, Bgm, Key::Space};
    case GameClick::Sound: return {tick, Sound, Key::Space};
  }
  return {tick, Pause, Key::Space};
}

GameClick InputChange::click() const {
  if (kind == Bgm) return GameClick::Bgm;
  if (kind == Sound) return GameClick::Sound;
  return GameClick::Pause;
}

void InputFeed::apply(const InputChange& change) {
  switch (change.kind) {
    case InputChange::Down: press(change.key); break;
    case InputChange::Up: release(change.key); break;
    case InputChange::Pause:
    case InputChange::Bgm:
    case InputChange::Sound: click(change.click()); break;
  }
}

void InputFeed::applyUpTo(const std::vector<InputChange>& changes, size_t& next, long tick) {
  // The caller keeps next between calls. With changes at ticks 3, 5 and 8, a call for tick 5 moves
  // it from 0 to 2. The list must be in tick order, since the first later tick stops the loop.
  for (; next < changes.size() && changes[next].tick <= tick; ++next) apply(changes[next]);
}

TickInput InputFeed::take() {
  TickInput input{next_.keys, std::move(next_.clicks)};
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  next_.clicks.clear();
  return input;
}

void InputRecorder::record(std::vector<InputChange>& into, long tick, const TickInput& input) {
  recordClicks(into, tick, input.clicks);
  recordKeys(into, tick, input.keys);
}

void InputRecorder::recordClicks(std::vector<InputChange>& into, long tick, const std::vector<GameClick>& clicks) {
  for (GameClick click : clicks) into.push_back(InputChange::clicked(tick, click));
}

void InputRecorder::recordKeys(std::vector<InputChange>& into, long tick, const HeldKeys& keys) {
  recordKey(into, tick, keys, Key::Space);
  for (Key k : kKeys)
    if (k != Key::Space) recordKey(into, tick, keys, k);
}

void InputRecorder::recordKey(std::vector<InputChange>& into, long tick, const HeldKeys& keys, Key k) {
  if (keys.down(k) == keys_.down(k)) return;
  keys_.set(k, keys.down(k));
  into.push_back({tick, keys.down(k) ? InputChange::Down : InputChange::Up, k});
}
