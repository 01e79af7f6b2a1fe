// The name dialog in a real window under openbox: a title bar and nothing
// else, above the main window and of a fixed size; Enter and Space press the
// focused confirm button, Enter in the name field does nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/game_run.h"
#include "support/x_session.h"

namespace {

using namespace std::chrono_literals;

// Every score of the table is -1, so the game's score enters it. The demo
// ends the game on tick 146 and never ends itself: the dialog opens on the
// 120th game-over tick and waits.
std::string tableAnyScoreEnters() {
  std::vector<std::string> lines;
  std::istringstream in(shippedDataFile());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (int i = 11; i < 21; ++i) lines[i] = " -1 \r";
  std::string file;
  for (const std::string& l : lines) file += l + "\n";
  return file;
}

std::string firstName(const std::string& programDir) {
  std::vector<std::string> lines = readLines(programDir + "/ポルタン.dat");
  return lines.size() > 1 ? lines[1].substr(0, lines[1].size() - 1) : "";
}

class NameDialogWindow : public ::testing::Test {
 protected:
  XSession x;
  TestFolder dir{"reppora-dialog"};
  std::string game = dir / "game", output = dir / "out.txt", mainWindow, dialog;
  pid_t pid = 0;

  void SetUp() override {
    ASSERT_EQ(x.error(), "");
    makeProgramDir(game, tableAnyScoreEnters());
    std::ofstream(dir / "end.demo") << "date 26/12/18\n5 down space\n6 up space\n10 down down\n";
    pid = x.spawn("env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy " + std::string(GAME_EXE) + " --dir " + game +
                  " --demo " + (dir / "end.demo") + " >" + output + " 2>&1");
    std::optional<std::string> shown = x.waitForWindow("れっぽら");
    ASSERT_TRUE(shown) << x.whyNoWindow(pid, output, "れっぽら");
    mainWindow = *shown;
    shown = x.waitForWindow("名前をいれてね", 30s);
    ASSERT_TRUE(shown) << x.whyNoWindow(pid, output, "名前をいれてね");
    dialog = *shown;
    ASSERT_TRUE(waitUntil([&] { return x.frame(dialog).top > 0; }, 5s)) << "openbox did not frame the dialog";
  }

  // The game is ended as a player ends it: the dialog's button pressed (it
  // has no other way to close) and the window closed, so that it goes
  // through its own exit (and, in the sanitizer build, its leak check).
  void TearDown() override {
    if (pid == 0) return;
    if (!dialog.empty() && dialogShown()) {
      x.activate(dialog);
      x.run("xdotool key Tab");
      x.run("xdotool key space");
      EXPECT_TRUE(waitUntil([&] { return !dialogShown(); }, 5s)) << "the dialog did not close";
    }
    if (!mainWindow.empty()) x.close(mainWindow);
    int status = 0;
    const bool ended = waitForExit(pid, 10s, status);
    if (!ended) stopGroup(pid);
    EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the game, closed: " << (ended ? "status " + std::to_string(status) : "still runs") << "\n"
        << tailOf(output);
  }

  bool dialogShown() const { return x.run("xwininfo -id " + dialog).find("IsViewable") != std::string::npos; }
};

TEST_F(NameDialogWindow, HasATitleBarOnlyStaysAboveTheMainWindowAndCannotBeResized) {
  EXPECT_GT(x.frame(dialog).top, 0);  // a title bar
  std::string allowed = x.property(dialog, "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_NE(allowed.find("_NET_WM_ACTION_MOVE"), std::string::npos) << allowed;
  for (const char* action : {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE", "FULLSCREEN"}) {
    EXPECT_EQ(allowed.find(std::string("_NET_WM_ACTION_") + action), std::string::npos) << action << ": " << allowed;
  }
  // Motif: functions and decorations given; moving only; border and title.
  EXPECT_NE(x.property(dialog, "_MOTIF_WM_HINTS").find("= 0x3, 0x4, 0xa, 0x0, 0x0"), std::string::npos)
      << x.property(dialog, "_MOTIF_WM_HINTS");
  EXPECT_NE(x.property(dialog, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos);
  std::string transient = x.property(dialog, "WM_TRANSIENT_FOR");
  std::stringstream mainHex;
  mainHex << "0x" << std::hex << std::atol(mainWindow.c_str());
  EXPECT_NE(transient.find(mainHex.str()), std::string::npos) << transient << " main " << mainHex.str();
  std::string sizes = x.run("xprop -id " + dialog + " WM_NORMAL_HINTS");
  size_t min = sizes.find("minimum size: "), max = sizes.find("maximum size: ");
  ASSERT_NE(min, std::string::npos) << sizes;
  ASSERT_NE(max, std::string::npos) << sizes;
  EXPECT_EQ(sizes.substr(min + 14, sizes.find('\n', min) - min - 14), sizes.substr(max + 14, sizes.find('\n', max) - max - 14));
}

// The icon is read beside the pictures while the window is made; both
// windows carry it.
TEST_F(NameDialogWindow, BothWindowsCarryTheGameIcon) {
  for (const std::string& window : {mainWindow, dialog}) {
    std::string icon = x.run("xprop -id " + window + " _NET_WM_ICON");
    EXPECT_NE(icon.find("Icon (128 x 128)"), std::string::npos) << window << ": " << icon.substr(0, 200);
  }
}

class NameDialogKeys : public NameDialogWindow, public ::testing::WithParamInterface<const char*> {};

// The window takes its keys in order: the "d" typed after Enter reaches the
// name only if Enter left the dialog open, and Tab has moved the focus to
// the button before the key that presses it arrives.
TEST_P(NameDialogKeys, PressTheFocusedButtonButEnterInTheNameFieldDoesNothing) {
  ASSERT_TRUE(x.activate(dialog));
  x.run("xdotool type abc");
  x.run("xdotool key Return");
  x.run("xdotool type d");
  x.run("xdotool key Tab");
  x.run(std::string("xdotool key ") + GetParam());
  EXPECT_TRUE(waitUntil([&] { return !dialogShown(); }, 5s)) << GetParam() << " did not press the button";
  EXPECT_TRUE(waitUntil([&] { return firstName(game) == "abcd"; }, 5s))
      << "saved: " << firstName(game) << " (\"abc\": Enter in the name field closed the dialog)";
}

INSTANTIATE_TEST_SUITE_P(Keys, NameDialogKeys, ::testing::Values("Return", "KP_Enter", "space"),
                         [](const ::testing::TestParamInfo<const char*>& key) { return std::string(key.param); });

}  // namespace
