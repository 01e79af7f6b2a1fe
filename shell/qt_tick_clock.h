#pragma once
// The window's tick, Timer1: every 16 ms while the game may change what it
// shows, and while it cannot, no wake-up until the tick that will. The
// ticks let pass meanwhile run then, back to back, before that one; and
// whatever reaches the application earlier (a key, a click, a resize, a
// close) first has the ticks run that would have run by then, and ends the
// stretch with the next tick at its time. Every tick thus runs, and sees
// the input it would have seen on a 16 ms timer; only when it runs differs,
// for ticks whose results nobody sees at once.

#include <QObject>
#include <QTimer>
#include <functional>

#include "shell/qt_tick_timer.h"
#include "shell/tick_stretch.h"

class QtTickClock : public QObject {
 public:
  using Now = std::function<TickStretch::Clock::time_point()>;

  // `tick` runs one tick; `quietAhead`, asked after each, tells how many of
  // the coming ticks show nothing new. `now` is the clock the ticks are due
  // by.
  QtTickClock(std::function<void()> tick, std::function<int()> quietAhead, Now now = TickStretch::Clock::now);
  ~QtTickClock() override;

  void start();
  void stop();
  bool running() const { return running_; }
  // Something is about to reach the game between ticks: the ticks due by
  // now run first, and the next one comes at its time.
  void catchUp() { catchUp(true); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void steadyTick();
  void wakeAtEnd();
  void catchUp(bool cut);
  void runTicks(int count);
  void plan(TickStretch::Clock::time_point last);
  void armWake();
  void endStretch();

  std::function<void()> tick_;
  std::function<int()> quietAhead_;
  Now now_;
  QtTickTimer timer1_;
  QTimer wake_;
  TickStretch stretch_;
  bool running_ = false;
  bool ticking_ = false;  // inside runTicks
  bool watching_ = false;  // the event filter installed
};
