// The floor under the game's picture: a window of the game's default size
// with a menu bar whose 16 ms timer changes a 300 x 240 image and has it
// drawn stretched over the window, as the game does with every frame it
// presents, and nothing else.

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Stretch : public QWidget {
 public:
  Stretch() : frame_(300, 240, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_.fill(Qt::white);
  }
  // One pixel row changes a tick, as a falling piece changes a few.
  void tick() {
    frame_.setPixel(row_ % 300, row_ % 240, (row_ & 1) ? 0xFF0000FF : 0xFFFFFFFF);
    ++row_;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(rect(), frame_);
  }

 private:
  QImage frame_;
  int row_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu("おんがく");
  auto* view = new Stretch;
  window.setCentralWidget(view);
  window.resize(343, 338);
  window.show();
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick, &QTimer::timeout, view, &Stretch::tick);
  tick.start(16);
  return app.exec();
}
