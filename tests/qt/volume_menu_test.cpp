// The volume sliders under おんがく: they start from the settings file, a
// move applies at once, and the menu's closing keeps the new volumes beside
// the other settings; without a file (a demo) they stay at 100 %.

#include <gtest/gtest.h>

#include <QMenu>
#include <QSlider>
#include <QTemporaryDir>

#include "shell/qt_play_settings.h"
#include "shell/qt_view_settings.h"
#include "shell/qt_volume_menu.h"
#include "sound/sdl_audio.h"

namespace {

class VolumeMenuTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString ini = dir.filePath("reppora.ini");
  SdlAudio audio{dir.path().toStdString()};
  QMenu menu{"おんがく(&M)"};
};

TEST_F(VolumeMenuTest, SlidersApplyAtOnceAndAreKeptWhenTheMenuCloses) {
  saveViewSettings(ini, {FrameFit::Aspect, false, false});
  saveVolume(ini, {80, 30});
  auto* volume = new VolumeMenu(menu, audio, ini);
  EXPECT_EQ(volume->musicSlider()->value(), 80);
  EXPECT_EQ(volume->effectsSlider()->value(), 30);
  volume->musicSlider()->setValue(45);
  volume->effectsSlider()->setValue(0);
  EXPECT_EQ(volume->volume(), (Volume{45, 0}));
  EXPECT_EQ(loadVolume(ini), (Volume{80, 30})) << "kept when the menu closes";
  emit menu.aboutToHide();
  EXPECT_EQ(loadVolume(ini), (Volume{45, 0}));
  EXPECT_EQ(loadViewSettings(ini).fit, FrameFit::Aspect);

  QMenu next;
  auto* again = new VolumeMenu(next, audio, ini);
  EXPECT_EQ(again->volume(), (Volume{45, 0}));
}

TEST_F(VolumeMenuTest, WithoutASettingsFileTheVolumesStayFull) {
  saveVolume(ini, {10, 10});
  auto* volume = new VolumeMenu(menu, audio, "");
  EXPECT_EQ(volume->volume(), Volume{});
  volume->musicSlider()->setValue(50);
  emit menu.aboutToHide();
  EXPECT_EQ(loadVolume(ini), (Volume{10, 10}));
}

}  // namespace
