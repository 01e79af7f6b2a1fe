#include "shell/qt_tick_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>

namespace {

// The events that nothing of the game hears of: painting, the pointer
// passing over, the objects' own housekeeping. Any other may bring input.
bool passesTheGameBy(QEvent::Type type) {
  switch (type) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Expose:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Timer:
    case QEvent::DeferredDelete:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::PlatformSurface:
    case QEvent::StyleAnimationUpdate: return true;
    default: return false;
  }
}

}  // namespace

QtTickClock::QtTickClock(std::function<void()> tick, std::function<int()> quietAhead, Now now)
    : tick_(std::move(tick)),
      quietAhead_(std::move(quietAhead)),
      now_(std::move(now)),
      timer1_(TickStretch::kTick, [this] { steadyTick(); }) {
  wake_.setTimerType(Qt::PreciseTimer);
  wake_.setSingleShot(true);
  connect(&wake_, &QTimer::timeout, this, &QtTickClock::wakeAtEnd);
}

QtTickClock::~QtTickClock() { endStretch(); }

void QtTickClock::start() {
  running_ = true;
  timer1_.start();
}

void QtTickClock::stop() {
  running_ = false;
  timer1_.stop();
  endStretch();
}

void QtTickClock::steadyTick() {
  const TickStretch::Clock::time_point at = now_();
  runTicks(1);
  plan(at);
}

// A tick that runs an event loop of its own (a box's) has the wake wait
// for it, as Timer1 waits for its own tick.
void QtTickClock::wakeAtEnd() {
  if (ticking_) {
    wake_.start(TickStretch::kTick);
    return;
  }
  runTicks(stretch_.takeAll());
  plan(stretch_.lastDue());
}

// The ticks run before the event reaches anyone else; the stretch's own
// wake-up is left to its timer.
bool QtTickClock::eventFilter(QObject* watched, QEvent* event) {
  const bool ownWake = event->type() == QEvent::Timer && static_cast<QTimerEvent*>(event)->timerId() == wake_.timerId();
  if (!ownWake) catchUp(!passesTheGameBy(event->type()));
  return QObject::eventFilter(watched, event);
}

void QtTickClock::catchUp(bool cut) {
  if (!stretch_.active() || ticking_) return;
  runTicks(stretch_.takeDue(now_()));
  if (!running_) return;
  if (!stretch_.active()) {
    // The next tick, at its time, is the first to see what came.
    stretch_.begin(stretch_.lastDue(), 0);
  } else if (cut) {
    stretch_.cut();
  } else {
    return;
  }
  armWake();
}

void QtTickClock::runTicks(int count) {
  ticking_ = true;
  for (int i = 0; i < count && running_; ++i) tick_();
  ticking_ = false;
}

// After the tick due at `last`: a stretch while the coming ticks show
// nothing new, Timer1 otherwise.
void QtTickClock::plan(TickStretch::Clock::time_point last) {
  if (!running_) return;
  const int quiet = quietAhead_();
  if (quiet <= 0) {
    endStretch();
    if (!timer1_.isActive()) timer1_.start();
    return;
  }
  timer1_.stop();
  stretch_.begin(last, quiet);
  // Installed again, the filter comes before any installed since, so that
  // no other sees an event before the ticks due have run.
  QCoreApplication::instance()->installEventFilter(this);
  watching_ = true;
  armWake();
}

void QtTickClock::armWake() {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(stretch_.end() - now_());
  wake_.start(std::max(left, std::chrono::milliseconds(0)));
}

void QtTickClock::endStretch() {
  wake_.stop();
  stretch_ = TickStretch();
  if (watching_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  watching_ = false;
}
