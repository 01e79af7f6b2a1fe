// The view menu's settings: each choice applies at once and is kept in the
// settings file, a new window restores them, a file with nonsense in it
// gives the defaults, and the colour aid swaps the canvas's colour sheets.

#include <gtest/gtest.h>

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/qt_canvas.h"
#include "platform/qt_frame_view.h"
#include "menus/qt_view_menu.h"
#include "support/settings_files.h"
#include "tools/art/colour_marks.h"

namespace {

struct Window {
  explicit Window(SettingsFile* settings) : canvas(400, 300), view(new QtFrameView(canvas, &main)) {
    EXPECT_EQ(canvas.loadPictures(GAME_DIR), "");
    main.setCentralWidget(view);
    menu = new ViewMenu(main, *view, canvas, GAME_DIR, settings);
    menu->onColourAidClicked = [this] { menu->toggleColourAid(); };
  }
  QAction* item(const QString& caption) {
    for (QAction* a : menu->menu()->actions())
      if (a->text() == caption) return a;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }
  // The pixel at a mark pixel of colour 0's cell, the top cell of the
  // standing I on sheet 1, stamped on a white canvas.
  Colour stampedMarkPixel() {
    canvas.clear();
    canvas.blit(0, 0, 12, 48, sheetPicture(0), 0, 0, RasterOp::SrcAnd);
    canvas.blit(0, 0, 12, 48, sheetPicture(1), 0, 0, RasterOp::SrcPaint);
    // The first pixel of the first colour's mark.
    for (int y = 0; y < colour_marks::kSize; ++y)
      for (int x = 0; x < colour_marks::kSize; ++x)
        if (colour_marks::markPixel(0, x, y)) return canvas.pixel(colour_marks::kOffset + x, colour_marks::kOffset + y);
    return canvas.pixel(0, 0);
  }

  QMainWindow main;
  QtCanvas canvas;
  QtFrameView* view;
  ViewMenu* menu;
};

class ViewMenuTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString ini = dir.filePath("reppora.ini");
  SettingsFiles files{ini.toStdString()};
};

TEST_F(ViewMenuTest, ChoicesApplyAtOnceAndComeBackInTheNextWindow) {
  Colour plainMark;
  {
    Window w(&files.fresh());
    w.menu->restore();
    EXPECT_EQ(w.view->fit(), FrameFit::Stretch);
    EXPECT_FALSE(w.menu->colourAid());
    plainMark = w.stampedMarkPixel();
    w.item("形をたもつ(&A)")->trigger();
    EXPECT_EQ(w.view->fit(), FrameFit::Aspect);
    w.item("整数倍(&W)")->trigger();
    EXPECT_EQ(w.view->fit(), FrameFit::Whole);
    EXPECT_FALSE(w.item("形をたもつ(&A)")->isChecked());
    w.item("色のしるし(&C)")->trigger();
    EXPECT_TRUE(w.menu->colourAid());
    EXPECT_TRUE(w.item("色のしるし(&C)")->isChecked());
    EXPECT_NE(w.stampedMarkPixel(), plainMark);
  }
  EXPECT_EQ(loadViewSettings(files.fresh()), (ViewSettings{FrameFit::Whole, true, false}));

  Window again(&files.fresh());
  again.menu->restore();
  EXPECT_EQ(again.view->fit(), FrameFit::Whole);
  EXPECT_TRUE(again.menu->colourAid());
  EXPECT_NE(again.stampedMarkPixel(), plainMark);
  again.item("色のしるし(&C)")->trigger();
  EXPECT_EQ(again.stampedMarkPixel(), plainMark);
  EXPECT_FALSE(loadViewSettings(files.fresh()).colourAid);
}

TEST_F(ViewMenuTest, NonsenseInTheFileGivesTheDefaults) {
  {
    QSettings s(ini, QSettings::IniFormat);
    s.setValue("view/fit", "sideways");
    s.setValue("view/colourAid", "perhaps");
  }
  EXPECT_EQ(loadViewSettings(files.fresh()), ViewSettings{});
}

// Without a settings file (a demo) nothing is read or written.
TEST_F(ViewMenuTest, NoSettingsFileKeepsNothing) {
  saveViewSettings(files.fresh(), {FrameFit::Aspect, true, false});
  Window w(nullptr);
  w.menu->restore();
  EXPECT_EQ(w.view->fit(), FrameFit::Stretch);
  w.item("整数倍(&W)")->trigger();
  EXPECT_EQ(loadViewSettings(files.fresh()).fit, FrameFit::Aspect);
}

}  // namespace
