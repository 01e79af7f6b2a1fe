#pragma once
// A timer that fires every period on the kernel's own schedule (a timerfd
// read through a QSocketNotifier): QTimer's waits are rounded up to whole
// milliseconds from the moment each wait begins, so a 16 ms QTimer fires
// from 0 to 1 ms after its time, by an amount that changes with how long
// the work before the wait took. Otherwise it keeps QTimer's ways: the
// first firing one period after start(); a firing that comes while the one
// before is still running (in an event loop of its own) waits for it; a
// firing late by more than a period is followed by the next one a period
// after it, without the missed ones. Where no timerfd can be had, it is a
// precise QTimer.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

class QtTickTimer : public QObject {
 public:
  // Opens the kernel's timer: a timerfd, or -1 where none can be had.
  using OpenTimerFd = int (*)();
  static int openTimerFd();

  QtTickTimer(std::chrono::nanoseconds period, std::function<void()> fire, OpenTimerFd open = &openTimerFd);
  ~QtTickTimer() override;

  void start();
  void stop();
  bool isActive() const { return active_; }
  // Whether it runs on the kernel's timer, rather than on a QTimer.
  bool onTimerFd() const { return fd_ >= 0; }

 private:
  void arm(bool on);
  void readable();

  std::chrono::nanoseconds period_;
  std::function<void()> fire_;
  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer fallback_;
  bool active_ = false;
  bool firing_ = false;
};
