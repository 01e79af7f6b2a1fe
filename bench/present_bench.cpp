// The cost of presenting a frame at window sizes. On a raster window the
// view scales the 300 x 240 frame straight into the window's backing store
// (BM_ScaleIntoWindow); where it cannot, it scales into its own buffer and
// draws that (BM_ScaleAndDraw).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/qt_frame_view.h"

namespace {

QImage noisyFrame() {
  QImage frame(300, 240, QImage::Format_RGB32);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 300; ++x) frame.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
  return frame;
}

void BM_ScaleIntoWindow(benchmark::State& state) {
  const QImage frame = noisyFrame();
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  QImage window(size, QImage::Format_RGB32);
  FrameScaler scaler;
  for (auto _ : state) {
    scaler.scaleInto(frame, window, window.rect(), window.rect());
    benchmark::DoNotOptimize(window.constBits());
  }
}

// The floor under any way of filling the window: every pixel written once.
void BM_WriteWindow(benchmark::State& state) {
  QImage window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), QImage::Format_RGB32);
  QRgb colour = 0;
  for (auto _ : state) {
    window.fill(++colour);
    benchmark::DoNotOptimize(window.constBits());
  }
}

void BM_ScaleAndDraw(benchmark::State& state) {
  const QImage frame = noisyFrame();
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  QImage window(size, QImage::Format_RGB32);
  FrameScaler scaler;
  for (auto _ : state) {
    QPainter painter(&window);
    painter.drawImage(0, 0, scaler.scale(frame, size));
    painter.end();
    benchmark::DoNotOptimize(window.constBits());
  }
}

void sizes(benchmark::internal::Benchmark* b) {
  b->Args({343, 291})->Args({1280, 1005})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_ScaleIntoWindow)->Apply(sizes);
BENCHMARK(BM_ScaleAndDraw)->Apply(sizes);
BENCHMARK(BM_WriteWindow)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
