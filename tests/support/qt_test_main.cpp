// Test entry point for tests that draw with Qt: text drawing and widgets need
// a QApplication, which runs on the offscreen platform here. Settings, lock
// files and anything else the code under test keeps go to a folder of the
// test binary's own, removed when it ends.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "platform/qt_fonts.h"
#include "support/test_folder.h"

int main(int argc, char** argv) {
  TestFolder own("reppora-qt");
  for (const std::string& e : own.gameEnvironment()) putenv(const_cast<char*>(e.c_str()));
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  installFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
