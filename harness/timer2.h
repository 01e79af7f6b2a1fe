#pragma once
// Timer2, the music-restart timer, in its one form. Switched on by a game
// start, it fires 17 s later and every 17 s after, until it is switched off;
// switching it on again starts the period afresh, also while it runs from an
// earlier game, so that a game's first restart always comes 17 s after its
// start. Its time is the clock's,
// through the window's timer, or under a demo the ticks' time, counted here,
// so that a demo sends its music commands on the same ticks every time.

#include <functional>
#include <optional>

#include "core/host.h"

class Timer2 : public MusicTimer {
 public:
  static constexpr int kPeriodMs = 17000;

  // The clock's timer, started (true) and stopped (false) with Timer2.
  void useClock(std::function<void(bool)> clock) { clock_ = std::move(clock); }

  void setTimer2Enabled(bool on) override;
  bool enabled() const { return on_; }
  // On the ticks' time, which a demo counts: one tick of `ms` has passed.
  // True when Timer2 fires with it.
  bool countTick(int ms);
  // The ticks of `ms` still to be counted before the one it fires with,
  // that one included; none while it is off.
  std::optional<int> ticksToFiring(int ms) const;

 private:
  std::function<void(bool)> clock_;
  bool on_ = false;
  int countedMs_ = 0;
};
