#include "shell/qt_tick_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace {

timespec timespecOf(std::chrono::nanoseconds span) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
  return {static_cast<time_t>(seconds.count()), static_cast<long>((span - seconds).count())};
}

}  // namespace

int QtTickTimer::openTimerFd() { return timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC); }

QtTickTimer::QtTickTimer(std::chrono::nanoseconds period, std::function<void()> fire, OpenTimerFd open)
    : period_(period), fire_(std::move(fire)), fd_(open()) {
  if (fd_ < 0) {
    fallback_.setTimerType(Qt::PreciseTimer);
    fallback_.setInterval(std::chrono::duration_cast<std::chrono::milliseconds>(period));
    connect(&fallback_, &QTimer::timeout, this, [this] { fire_(); });
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  notifier_->setEnabled(false);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &QtTickTimer::readable);
}

QtTickTimer::~QtTickTimer() {
  notifier_.reset();
  if (fd_ >= 0) ::close(fd_);
}

void QtTickTimer::start() {
  active_ = true;
  if (fd_ < 0) {
    fallback_.start();
    return;
  }
  arm(true);
  notifier_->setEnabled(true);
}

void QtTickTimer::stop() {
  active_ = false;
  if (fd_ < 0) {
    fallback_.stop();
    return;
  }
  arm(false);
  notifier_->setEnabled(false);
}

// Periodic from now, or disarmed; either way, expirations not yet read are
// dropped.
void QtTickTimer::arm(bool on) {
  itimerspec schedule{};
  if (on) schedule = {timespecOf(period_), timespecOf(period_)};
  timerfd_settime(fd_, 0, &schedule, nullptr);
}

// A firing due while the last one still runs (an event loop of its own)
// waits until that one has ended, as a QTimer's does: the notifier is off
// meanwhile, and the kernel's timer keeps counting.
void QtTickTimer::readable() {
  if (firing_) {
    notifier_->setEnabled(false);
    return;
  }
  std::uint64_t expirations = 0;
  if (::read(fd_, &expirations, sizeof expirations) != sizeof expirations) return;
  if (expirations > 1) arm(true);
  firing_ = true;
  fire_();
  firing_ = false;
  if (active_) notifier_->setEnabled(true);
}
