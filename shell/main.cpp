// Reppora: pairs of pieces fall into the well; a resting piece that touches
// one of its own colour vanishes with it.

#include <QApplication>
#include <cstdio>

#include "platform/qt_fonts.h"
#include "shell/harness.h"
#include "shell/options.h"
#include "shell/qt_form1.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  OptionsResult parsed = parseOptions(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "reppora: %s\n\n%s", parsed.error.c_str(), kUsage);
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }

  QApplication app(argc, argv);
  installFontSubstitutions();
  Harness harness(parsed.options);
  std::string error = harness.open();
  if (!error.empty()) {
    std::fprintf(stderr, "reppora: %s\n", error.c_str());
    return 2;
  }

  QString dir = parsed.options.dir.empty() ? QCoreApplication::applicationDirPath()
                                           : QString::fromStdString(parsed.options.dir);
  Form1 form1(harness, dir);
  switch (form1.start()) {
    case Form1::Start::AlreadyRunning: return 0;
    case Form1::Start::Failed: return 1;
    case Form1::Start::Running: break;
  }
  form1.show();
  return app.exec();
}
