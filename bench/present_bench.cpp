// The cost of presenting a frame at window sizes: the 300 x 240 frame scaled
// into the view's lasting buffer, and that buffer then copied onto a
// window-sized image, as the view's paint does onto the window's backing
// store.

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

void BM_Scale(benchmark::State& state) {
  const QImage frame = noisyFrame();
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  FrameScaler scaler;
  for (auto _ : state) benchmark::DoNotOptimize(scaler.scale(frame, size).constBits());
}

void BM_ScaleAndCopyToWindow(benchmark::State& state) {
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
BENCHMARK(BM_Scale)->Apply(sizes);
BENCHMARK(BM_ScaleAndCopyToWindow)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
