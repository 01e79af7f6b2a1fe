// Test entry point for tests that draw with Qt: text drawing and widgets need
// a QApplication, which runs on the offscreen platform here.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt_fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  installFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
