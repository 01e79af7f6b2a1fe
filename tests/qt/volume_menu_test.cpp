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

}  // namespace
