// Renders an SVG picture at an exact pixel size, flattened on white, and saves
// it as a PNG without alpha channel.
//
//   render_svg <input.svg> <width> <height> <output.png>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int fail(const char* what, const char* name) {
  std::fprintf(stderr, "render_svg: %s %s\n", what, name);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: render_svg <input.svg> <width> <height> <output.png>\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const int width = QString(argv[2]).toInt();
  const int height = QString(argv[3]).toInt();
  if (width <= 0 || height <= 0) return fail("bad size for", argv[4]);

  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) return fail("cannot read", argv[1]);

  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, width, height));
  painter.end();

  if (!image.save(QString::fromLocal8Bit(argv[4]), "PNG")) return fail("cannot write", argv[4]);
  return 0;
}
