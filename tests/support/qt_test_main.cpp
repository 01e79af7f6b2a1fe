// Test entry point for tests that draw with Qt: text drawing needs a
// QGuiApplication, which runs on the offscreen platform here.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/qt_fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  installFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
