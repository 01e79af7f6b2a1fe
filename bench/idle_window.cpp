// A window of the game's default size with a menu bar, woken by a 16 ms
// timer that does nothing: what the window system and the event loop cost a
// program that ticks as often as the game, before it does any work.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

// A function of its own, so that the bench can time each firing of the
// timer with a probe, as it times the game's ticks.
extern "C" __attribute__((noinline)) void idleTick() { asm volatile(""); }

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu("おんがく");
  window.setCentralWidget(new QWidget);
  window.resize(343, 338);
  window.show();
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick, &QTimer::timeout, &idleTick);
  tick.start(16);
  return app.exec();
}
