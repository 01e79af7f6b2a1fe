// The volume sliders under おんがく: they start from the settings file, a
// move applies at once, and the menu's closing keeps the new volumes beside
// the other settings; without a file (a demo) they stay at 100 %.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "menus/qt_play_settings.h"
#include "menus/qt_view_settings.h"
#include "menus/qt_volume_menu.h"
#include "support/settings_files.h"
#include "sound/sdl_audio.h"

namespace {

class VolumeMenuTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString ini = dir.filePath("reppora.ini");
  SettingsFiles files{ini.toStdString()};
  SdlAudio audio{dir.path().toStdString()};
  QMenu menu{"おんがく(&M)"};
};

TEST_F(VolumeMenuTest, SlidersApplyAtOnceAndAreKeptWhenTheMenuCloses) {
  saveViewSettings(files.fresh(), {FrameFit::Aspect, false, false});
  saveVolume(files.fresh(), {80, 30});
  auto* volume = new VolumeMenu(menu, audio, &files.fresh());
  EXPECT_EQ(volume->musicSlider()->value(), 80);
  EXPECT_EQ(volume->effectsSlider()->value(), 30);
  volume->musicSlider()->setValue(45);
  volume->effectsSlider()->setValue(0);
  EXPECT_EQ(volume->volume(), (Volume{45, 0}));
  EXPECT_EQ(loadVolume(files.fresh()), (Volume{80, 30})) << "kept when the menu closes";
  emit menu.aboutToHide();
  EXPECT_EQ(loadVolume(files.fresh()), (Volume{45, 0}));
  EXPECT_EQ(loadViewSettings(files.fresh()).fit, FrameFit::Aspect);

  QMenu next;
  auto* again = new VolumeMenu(next, audio, &files.fresh());
  EXPECT_EQ(again->volume(), (Volume{45, 0}));
}

TEST_F(VolumeMenuTest, WithoutASettingsFileTheVolumesStayFull) {
  saveVolume(files.fresh(), {10, 10});
  auto* volume = new VolumeMenu(menu, audio, nullptr);
  EXPECT_EQ(volume->volume(), Volume{});
  volume->musicSlider()->setValue(50);
  emit menu.aboutToHide();
  EXPECT_EQ(loadVolume(files.fresh()), (Volume{10, 10}));
}

// Key events to the open menu, delivered as the keyboard's are: the
// arrows down to a slider give it the focus, where Left and Right, Page Up
// and Down, Home and End move it and leave the menu open; Up and Down go on
// to the next item without moving the value.
TEST_F(VolumeMenuTest, TheKeysMoveTheSliderThatHasTheFocus) {
  saveVolume(files.fresh(), {50, 50});
  menu.addAction("おんがく");
  menu.addAction("音");
  auto* volume = new VolumeMenu(menu, audio, &files.fresh());
  menu.popup({0, 0});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  // No widget given, QTest sends the key where Qt sends the keyboard's: to the
  // open menu's focused widget, or the menu itself.
  auto key = [](Qt::Key k) { QTest::keyClick(static_cast<QWidget*>(nullptr), k); };
  for (int i = 0; i < 3; ++i) key(Qt::Key_Down);
  QSlider* music = volume->musicSlider();
  ASSERT_TRUE(music->hasFocus()) << "the third item down is the music's slider";
  EXPECT_EQ(music->parentWidget()->backgroundRole(), QPalette::Highlight) << "its row shows the focus";

  struct Case {
    Qt::Key key;
    int value;
  };
  const Case cases[] = {{Qt::Key_Right, 51}, {Qt::Key_Left, 50},     {Qt::Key_Left, 49},  {Qt::Key_PageUp, 59},
                        {Qt::Key_PageDown, 49}, {Qt::Key_End, 100}, {Qt::Key_Right, 100}, {Qt::Key_Home, 0},
                        {Qt::Key_Left, 0}};
  for (const Case& c : cases) {
    key(c.key);
    EXPECT_EQ(music->value(), c.value) << static_cast<int>(c.key);
    EXPECT_TRUE(menu.isVisible()) << static_cast<int>(c.key);
  }
  EXPECT_EQ(volume->volume().music, 0) << "heard at once";

  key(Qt::Key_Down);
  EXPECT_TRUE(volume->effectsSlider()->hasFocus());
  EXPECT_EQ(music->parentWidget()->backgroundRole(), QPalette::Window);
  EXPECT_EQ(music->value(), 0);
  EXPECT_EQ(volume->effectsSlider()->value(), 50);
  key(Qt::Key_Right);
  EXPECT_EQ(volume->effectsSlider()->value(), 51);
  key(Qt::Key_Up);
  EXPECT_TRUE(music->hasFocus());
  EXPECT_EQ(volume->effectsSlider()->value(), 51);

  key(Qt::Key_Escape);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(loadVolume(files.fresh()), (Volume{0, 51})) << "kept when the menu closes";
}

}  // namespace
