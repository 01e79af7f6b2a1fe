// Reppora: pairs of pieces fall into the well; a resting piece that touches
// one of its own colour vanishes with it.

#include <QApplication>
#include <cstdio>

#include <filesystem>

#include "platform/qt_display_check.h"
#include "platform/qt_fonts.h"
#include "platform/qt_single_instance.h"
#include "shell/harness.h"
#include "shell/options.h"
#include "shell/qt_form1.h"

namespace {

std::string executableDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

}  // namespace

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

  const std::string noDisplay = missingDisplay();
  if (!noDisplay.empty()) {
    std::fprintf(stderr, "reppora: %s\n", noDisplay.c_str());
    return 1;
  }
  // The game makes its directory the current one; every path given is taken
  // as it was meant from where the game was started.
  std::error_code noCwd;
  const std::filesystem::path cwd = std::filesystem::current_path(noCwd);
  if (!noCwd) makePathsAbsolute(parsed.options, cwd.string());

  // A second copy ends before it shows or says anything.
  const QString dir = QString::fromStdString(parsed.options.dir.empty() ? executableDir() : parsed.options.dir);
  SingleInstance instance;
  if (!instance.acquire(dir)) return 0;

  QApplication app(argc, argv);
  installFontSubstitutions();
  Harness harness(parsed.options);
  std::string error = harness.open();
  if (!error.empty()) {
    std::fprintf(stderr, "reppora: %s\n", error.c_str());
    return 2;
  }

  Form1 form1(harness, dir);
  if (!form1.start()) return 1;
  form1.show();
  return app.exec();
}
