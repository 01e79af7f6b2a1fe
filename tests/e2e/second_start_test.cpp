// A second start of the game in the same session (a second click on its
// icon) brings the window that runs to the front, out of the taskbar if it
// was minimised, and ends with exit 0.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

#include "support/game_run.h"
#include "support/x_session.h"

namespace {

using namespace std::chrono_literals;

TEST(SecondStart, BringsTheRunningWindowToTheFront) {
  XSession x;
  ASSERT_EQ(x.error(), "");
  TestFolder folder("reppora-second");
  const std::string& dir = folder.path();
  makeProgramDir(dir + "/game", shippedDataFile());
  const std::string game = gameEnvironment(dir) + " QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy " +
                           std::string(GAME_EXE) + " --dir " + dir + "/game";
  pid_t first = x.spawn(game + " >" + dir + "/first.txt 2>&1");
  std::optional<std::string> window = x.waitForWindow("れっぽら", 20s);
  if (!window) {
    stopGroup(first);
    FAIL() << "the game's window was not mapped within 20 s";
  }
  // The window manager minimises only a window it has taken in: one the game
  // has fitted to the frame it was given.
  const bool managed = waitUntil([&] { return x.cardinals(*window, "_REPPORA_FRAME_FITTED").size() == 2; }, 20s);
  x.run("xdotool windowminimize " + *window);
  const bool minimised = waitUntil([&] { return !x.waitForWindow("れっぽら", 0ms); }, 10s);

  pid_t second = x.spawn(game + " >" + dir + "/second.txt 2>&1");
  int status = 0;
  const bool ended = waitForExit(second, 20s, status);
  const bool raised = waitUntil(
      [&] { return std::atol(x.run("xdotool getactivewindow").c_str()) == std::atol(window->c_str()); }, 10s);
  const bool shown = x.waitForWindow("れっぽら", 0ms).has_value();
  if (!ended) stopGroup(second);
  // The first copy is closed as a player closes it, so that it ends through
  // its own exit (and, in the sanitizer build, its leak check).
  x.close(*window);
  int firstStatus = 0;
  const bool firstEnded = waitForExit(first, 10s, firstStatus);
  if (!firstEnded) stopGroup(first);
  ASSERT_TRUE(managed) << "the game never fitted its window to the frame";
  EXPECT_TRUE(minimised) << "the window manager did not minimise the window";
  EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(raised) << "the running window was not made the active one";
  EXPECT_TRUE(shown) << "the running window stayed minimised";
  EXPECT_TRUE(readLines(dir + "/second.txt").empty());
  EXPECT_TRUE(firstEnded && WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0)
      << "the first copy, closed: " << tailOf(dir + "/first.txt");
}

}  // namespace
