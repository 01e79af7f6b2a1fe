/*
 * Keeps the tick count for a run and links the window to the harness. A tick is bracketed by
 * beginTick and endTick or endMatchTick; between ticks currentTick_ already names the next one, so
 * input arriving then is recorded for it. Under a demo the events come from the harness and the
 * recording calls do nothing. Key changes are held back and merged until flushKeys writes them,
 * while other actions are written at once.
 */
#include "harness/demo_driver.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/game.h"
#include "sound/sound.h"

std::vector<DemoEvent> DemoDriver::beginTick(Game& active) {
  // Pending key changes are written before the tick starts, since they belong to the input it
  // finds.
  flushKeys();
  currentTick_ = ticks_ + 1;
  if (!harness_.playsDemo()) return {};
  if (timer2_.countTick(kTickMs)) restartMusicTick(active);
  return harness_.eventsBefore(currentTick_);
}

// A harness output that cannot be written, or a broken invariant, ends the
// run at once.
bool DemoDriver::endTick(const GameState& s, long draws) {
  ticks_ = currentTick_;
  harness_.checkAfterTick(ticks_, s);
  if (harness_.wantsDump(ticks_)) harness_.writeDump(dumpState(s, ticks_, draws, windowView_()));
  currentTick_ = ticks_ + 1;
  return over();
}

bool DemoDriver::endMatchTick(const GameState& left, const GameState& right, const std::function<std::string()>& dump) {
  ticks_ = currentTick_;
  harness_.checkMatchAfterTick(ticks_, left, right);
  if (harness_.wantsDump(ticks_)) harness_.writeDump(dump());
  currentTick_ = ticks_ + 1;
  return over();
}

int DemoDriver::quietTicksAllowed(int quiet) const {
  if (!harness_.playsDemo()) return quiet;
  // Between ticks currentTick_ is the first tick that could be skipped. With it at 10 and an event
  // due at 12, ticks 10 and 11 may pass, which gives 2.
  if (std::optional<long> next = harness_.nextEventTick()) quiet = static_cast<int>(std::min<long>(quiet, *next - currentTick_));
  // If Timer2 fires on the third tick from now, only the two before it may pass.
  if (std::optional<int> firing = timer2_.ticksToFiring(kTickMs)) quiet = std::min(quiet, *firing - 1);
  // An event already due would make the count negative.
  return std::max(quiet, 0);
}

bool DemoDriver::over() const { return harness_.finishedAfter(ticks_) || !harness_.failure().empty(); }

void DemoDriver::record(DemoEvent::Kind kind, Key key, std::string text, int width, int height) {
  if (harness_.playsDemo()) return;
  // Key changes go out first, so the file keeps them ahead of this action.
  flushKeys();
  write(kind, currentTick_, key, std::move(text), width, height);
}

void DemoDriver::recordKey(Key key, bool down, Player player) {
  if (harness_.playsDemo()) return;
  // Changes still waiting from an earlier tick are written under that tick before keysTick_ moves
  // on.
  if (keysTick_ != currentTick_) flushKeys();
  keysTick_ = currentTick_;
  const auto p = static_cast<size_t>(player);
  const auto k = static_cast<size_t>(key);
  heldKeys_[p][k] = down;
  // A tap is noted only for a key last written as up. Releasing one written as down shows up in
  // flushKeys as a plain difference.
  if (!down && !writtenKeys_[p][k]) tapped_[p][k] = true;
}

// A key held through the tick is written as held, whatever releases and
// presses came before it; a press and release of a key that was up are
// written both, so that a tap shorter than a tick still shows.
void DemoDriver::flushKeys() {
  // For a key last written up, press and release gives Down and Up, while press, release and press
  // gives one Down. For a key last written down, release and press gives nothing.
  for (Player player : {Player::One, Player::Two}) {
    const auto p = static_cast<size_t>(player);
    for (const KeyEntry& entry : kKeys) {
      const Key key = entry.key;
      const auto k = static_cast<size_t>(key);
      const bool tapped = tapped_[p][k];
      tapped_[p][k] = false;
      if (heldKeys_[p][k] != writtenKeys_[p][k]) {
        writtenKeys_[p][k] = heldKeys_[p][k];
        write(heldKeys_[p][k] ? DemoEvent::Down : DemoEvent::Up, keysTick_, key, {}, 0, 0, player);
      } else if (tapped) {
        write(DemoEvent::Down, keysTick_, key, {}, 0, 0, player);
        write(DemoEvent::Up, keysTick_, key, {}, 0, 0, player);
      }
    }
  }
}

void DemoDriver::write(DemoEvent::Kind kind, long tick, Key key, std::string text, int width, int height,
                       Player player) {
  DemoEvent e;
  e.tick = tick;
  e.kind = kind;
  e.key = key;
  e.player = player;
  e.text = std::move(text);
  e.width = width;
  e.height = height;
  harness_.record(e);
}

void DemoDriver::record(MenuClick click) {
  if (harness_.playsDemo()) return;
  flushKeys();
  DemoEvent e;
  e.tick = currentTick_;
  e.kind = DemoEvent::Menu;
  e.menu = click;
  harness_.record(e);
}

void DemoDriver::runTimed(const std::function<void()>& tick) {
  // The loop ends only when the tick callback leads to a call of end(), which sets ending_.
  timedStart_ = std::chrono::steady_clock::now();
  while (!ending_) tick();
}

// The run ends by the demo's end or by closing the window.
int DemoDriver::end(const GameState& s, long draws) {
  if (ending_) return 0;
  return end(harness_.wantsFinalDump() ? dumpState(s, ticks_, draws, windowView_()) : std::string());
}

int DemoDriver::end(const std::string& finalDump) {
  if (ending_) return 0;
  ending_ = true;
  // Changes made since the last flush would otherwise be missing from the recording.
  flushKeys();
  if (harness_.wantsFinalDump()) harness_.writeDump(finalDump);
  if (harness_.timed()) {
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - timedStart_;
    double seconds = elapsed.count();
    double rate = seconds > 0 ? ticks_ / seconds : 0;
    std::printf("%ld ticks in %.3f s (%.0f ticks/s)\n", ticks_, seconds, rate);
    std::fflush(stdout);
  }
  const std::string& error = harness_.failure();
  if (!error.empty()) std::fprintf(stderr, "reppora: %s\n", error.c_str());
  return error.empty() ? 0 : 2;
}
