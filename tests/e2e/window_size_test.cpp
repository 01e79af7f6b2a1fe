// The main window's size in a real window under openbox: what the data file
// says is the outer size shown, a run that changes nothing saves what it
// read, a resized window comes back with its client size, and a size too
// large for the screen, or one saved maximised, is kept on the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

#include "support/game_run.h"
#include "support/x_session.h"

namespace {

using namespace std::chrono_literals;

constexpr int kScreenWidth = 1024, kScreenHeight = 768;

// The shipped data file with other window lines (22, 23 and 24).
std::string dataFileWith(const std::string& width, const std::string& height, const std::string& state) {
  std::vector<std::string> lines;
  std::istringstream in(shippedDataFile());
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
  lines[21] = width;
  lines[22] = height;
  lines[23] = state;
  std::string file;
  for (const std::string& l : lines) file += l + "\r\n";
  return file;
}

// The data file's lines without their CR.
std::vector<std::string> savedLines(const std::string& programDir) {
  std::vector<std::string> lines = readLines(programDir + "/ポルタン.dat");
  for (std::string& l : lines) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
  }
  return lines;
}

// The window lines (22 to 24) of a data file, for a message that can be read.
std::string windowLines(const std::string& file) {
  std::vector<std::string> lines;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
  if (lines.size() != 24) return std::to_string(lines.size()) + " lines";
  return "\"" + lines[21] + "\" x \"" + lines[22] + "\", state \"" + lines[23] + "\"";
}

// The data file a run left, or a note that it left none.
std::string savedFile(const GameRun& run) { return run.dataFile().value_or("(no data file)"); }

// Offscreen, the window has a frame as soon as it shows, and the game sizes
// its client for that frame on one of its first ticks. A run that closes
// before, on or after that tick saves the size it read, every time.
TEST(WindowSizeOffscreen, ARunThatChangesNothingSavesTheSizeItRead) {
  const std::string file = dataFileWith(" 6000 ", " 4950 ", " 0 ");
  struct Case {
    int closeTick, runs;
  } cases[] = {{3, 20}, {1, 3}, {2, 3}, {60, 2}};
  for (const Case& c : cases) {
    for (int i = 0; i < c.runs; ++i) {
      GameRun run = runDemo(std::to_string(c.closeTick) + " close\n", {.dumpTicks = "", .dataFile = file});
      ASSERT_EQ(run.exitCode, 0) << run.err;
      ASSERT_EQ(windowLines(savedFile(run)), windowLines(file)) << "closed on tick " << c.closeTick << ", run " << i + 1;
      ASSERT_EQ(savedFile(run), file);
    }
  }
}

// The offscreen screen is 800 x 600: a size made on a larger screen is shown
// within it and saved as it was read, so it does not shrink by one start on
// a smaller screen; once the player resizes, the size shown is saved.
TEST(WindowSizeOffscreen, ASizeKeptWithinASmallerScreenIsSavedAsReadUnlessResized) {
  const std::string file = dataFileWith(" 30000 ", " 22500.5 ", " 0 ");
  for (int closeTick : {1, 3, 60}) {
    GameRun run = runDemo(std::to_string(closeTick) + " close\n", {.dumpTicks = "", .dataFile = file});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(windowLines(savedFile(run)), windowLines(file)) << "closed on tick " << closeTick;
    EXPECT_EQ(savedFile(run), file);
  }
  GameRun resized = runDemo("5 resize 500 300\n10 close\n", {.dumpTicks = "", .dataFile = file});
  ASSERT_EQ(resized.exitCode, 0) << resized.err;
  std::vector<std::string> saved = savedLines(resized.programDir);
  ASSERT_EQ(saved.size(), 24u);
  // 500 pixels and the offscreen frame of 2 on each side.
  EXPECT_EQ(saved[21], " 7560 ");
  EXPECT_NE(saved[22], " 22500.5 ");
}

// The game in a session with openbox, or with nothing that frames windows
// but what the test itself sets.
template <WindowManager kManager>
class GameWindow : public ::testing::Test {
 protected:
  XSession x{kManager};
  TestFolder folder{"reppora-size"};
  std::string dir = folder.path(), game = dir + "/game";
  pid_t pid = 0;

  void SetUp() override { ASSERT_EQ(x.error(), ""); }
  void TearDown() override { stopGroup(pid); }

  // The game on this display. With no session bus given, D-Bus would start
  // one through a child process, which can hang a sanitized game before its
  // window shows; a bus address that cannot be reached fails at once.
  std::string gameCommand() const {
    return "env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir + "/no-bus " +
           std::string(GAME_EXE) + " --dir " + game;
  }

  // Starts the game and returns its window once the window manager has
  // framed it.
  std::string start() {
    pid = x.spawn(gameCommand() + " >>" + dir + "/out.txt 2>&1");
    std::optional<std::string> window = x.waitForWindow("れっぽら");
    EXPECT_TRUE(window) << "the game window did not show on " << x.display() << "; "
                        << x.whyNoWindow(pid, dir + "/out.txt", "れっぽら");
    if (!window) return "";
    EXPECT_TRUE(waitUntil([&] { return x.frame(*window).top > 0; }, 5s)) << "openbox did not frame the window";
    return *window;
  }

  // The outer size shown, once the game has fitted its client to openbox's
  // frame: it marks its window with the client size it gave for that frame,
  // and the X server shows that size.
  WindowRect outer(const std::string& window) {
    std::vector<int> fitted;
    WindowRect c{};
    const bool shown = waitUntil(
        [&] {
          fitted = x.cardinals(window, "_REPPORA_FRAME_FITTED");
          c = x.client(window);
          return fitted.size() == 2 && c.width == fitted[0] && c.height == fitted[1];
        },
        10s);
    EXPECT_TRUE(shown) << "the game did not show a client fitted to the frame: it marked "
                       << (fitted.size() == 2 ? std::to_string(fitted[0]) + " x " + std::to_string(fitted[1]) : "none")
                       << ", the client is " << c.width << " x " << c.height << "; "
                       << x.whyNoWindow(pid, dir + "/out.txt", "れっぽら");
    FrameExtents f = x.frame(window);
    return {c.x - f.left, c.y - f.top, c.width + f.left + f.right, c.height + f.top + f.bottom};
  }

  // Closes the window as its close button does.
  void close(const std::string& window) {
    int status = 0;
    x.close(window);
    const bool ended = waitForExit(pid, 10s, status);
    ASSERT_TRUE(ended) << "the window did not close; the game " << processState(pid);
    pid = 0;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
};

using WindowSize = GameWindow<WindowManager::Openbox>;

TEST_F(WindowSize, TheOuterSizeShownIsTheOneReadAndAnUnchangedRunSavesIt) {
  struct Case {
    const char *width, *height;
  } cases[] = {{" 6000 ", " 4500 "}, {" 5145 ", " 5070 "}, {" 5150.5 ", " 7000 "}};
  for (const Case& c : cases) {
    makeProgramDir(game, dataFileWith(c.width, c.height, " 0 "));
    std::string window = start();
    ASSERT_FALSE(window.empty());
    WindowRect shown = outer(window);
    EXPECT_EQ(shown.width, std::lround(std::atof(c.width) / 15)) << c.width;
    EXPECT_EQ(shown.height, std::lround(std::atof(c.height) / 15)) << c.height;
    EXPECT_EQ(shown.x, 3510 / 15);
    EXPECT_EQ(shown.y, 3180 / 15);
    close(window);
    std::vector<std::string> saved = savedLines(game);
    ASSERT_EQ(saved.size(), 24u);
    EXPECT_EQ(saved[21], c.width);
    EXPECT_EQ(saved[22], c.height);
    std::filesystem::remove_all(game);
  }
}

// Closed by a demo on its first ticks, in real time or as fast as it can
// run, the window may not have been framed yet, or framed but not yet fitted
// to the frame; either way the size read is the size saved.
TEST_F(WindowSize, ARunClosedOnItsFirstTicksSavesTheSizeItRead) {
  const std::string files[] = {shippedDataFile(), dataFileWith(" 6000 ", " 4950 ", " 0 ")};
  const std::string demo = dir + "/close.demo";
  for (const std::string& file : files) {
    for (const char* mode : {"--timedemo", "--demo"}) {
      for (int closeTick : {1, 3, 10, 30}) {
        std::ofstream(demo) << closeTick << " close\n";
        makeProgramDir(game, file);
        pid = x.spawn(gameCommand() + " " + mode + " " + demo + " >>" + dir + "/out.txt 2>&1");
        int status = 0;
        ASSERT_TRUE(waitForExit(pid, 20s, status))
            << mode << " closing on tick " << closeTick << " did not end; it printed:\n"
            << x.run("cat " + dir + "/out.txt");
        pid = 0;
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << mode;
        std::ifstream in(game + "/ポルタン.dat", std::ios::binary);
        const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(windowLines(saved), windowLines(file)) << mode << " closing on tick " << closeTick;
        std::filesystem::remove_all(game);
      }
    }
  }
}

TEST_F(WindowSize, AResizedWindowComesBackWithTheSameClientSize) {
  makeProgramDir(game, shippedDataFile());
  std::string window = start();
  ASSERT_FALSE(window.empty());
  // The game fits its client to the real frame shortly after openbox frames
  // the window; a resize before that would be taken back by it.
  WindowRect fitted = outer(window);
  ASSERT_EQ(fitted.width, 5145 / 15);
  ASSERT_EQ(fitted.height, 5070 / 15);
  x.run("xdotool windowsize " + window + " 500 400");
  ASSERT_TRUE(waitUntil([&] { return x.client(window).width == 500 && x.client(window).height == 400; }, 5s));
  close(window);
  std::vector<std::string> saved = savedLines(game);
  ASSERT_EQ(saved.size(), 24u);

  window = start();
  ASSERT_FALSE(window.empty());
  WindowRect back{};
  EXPECT_TRUE(waitUntil(
      [&] {
        back = x.client(window);
        return back.width == 500 && back.height == 400;
      },
      5s))
      << back.width << " x " << back.height << " after saving " << saved[21] << " x " << saved[22];
  close(window);
  EXPECT_EQ(savedLines(game), saved);
}

bool wholeOnScreen(const WindowRect& r) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= kScreenWidth && r.y + r.height <= kScreenHeight;
}

// A size far beyond the screen (1e9 twips) is kept within it, so the start
// does not crawl, and the window is moved as far as it needs to stay whole
// on the screen; the size read is saved as it was, so that a larger screen
// shows it again.
TEST_F(WindowSize, ASizeBeyondTheScreenIsKeptOnIt) {
  makeProgramDir(game, dataFileWith(" 1e9 ", " 1000000000 ", " 0 "));
  std::string window = start();
  ASSERT_FALSE(window.empty());
  WindowRect shown = outer(window);
  EXPECT_TRUE(wholeOnScreen(shown)) << shown.x << "," << shown.y << " " << shown.width << " x " << shown.height;
  EXPECT_EQ(shown.width, kScreenWidth);
  EXPECT_EQ(shown.height, kScreenHeight);
  close(window);
  std::vector<std::string> saved = savedLines(game);
  ASSERT_EQ(saved.size(), 24u);
  EXPECT_EQ(saved[21], " 1000000000 ");
  EXPECT_EQ(saved[22], " 1000000000 ");
}

// Saved maximised, the size is the maximised one; started from that file
// and restored to normal (a double click on the caption), the window lies
// whole on the screen.
TEST_F(WindowSize, AWindowSavedMaximisedIsOnTheScreenWhenRestored) {
  makeProgramDir(game, dataFileWith(" 6000 ", " 4500 ", " 2 "));
  std::string window = start();
  ASSERT_FALSE(window.empty());
  EXPECT_NE(x.property(window, "_NET_WM_STATE").find("MAXIMIZED_HORZ"), std::string::npos);
  close(window);
  std::vector<std::string> saved = savedLines(game);
  ASSERT_EQ(saved.size(), 24u);
  EXPECT_EQ(saved[21], " 15360 ");
  EXPECT_EQ(saved[22], " 11520 ");
  EXPECT_EQ(saved[23], " 2 ");

  window = start();
  ASSERT_FALSE(window.empty());
  x.run("xdotool mousemove 500 8 click --repeat 2 --delay 80 1");
  ASSERT_TRUE(waitUntil([&] { return x.property(window, "_NET_WM_STATE").find("MAXIMIZED") == std::string::npos; },
                        5s));
  WindowRect shown = outer(window);
  EXPECT_TRUE(wholeOnScreen(shown)) << shown.x << "," << shown.y << " " << shown.width << " x " << shown.height;
  EXPECT_GT(shown.width, 900);
  close(window);
}

// Without a window manager the test frames the window itself: it says that
// frame extents are supported and sets them on the game's window, which
// neither moves nor resizes it. The game sizes its client for each new frame
// and marks the window with that client size; openbox, started last, takes
// the window in with a frame of its own, and the size read is saved.
using WindowFrame = GameWindow<WindowManager::None>;

TEST_F(WindowFrame, EachNewFrameIsFittedAlsoWithoutAMoveOrResize) {
  x.run("xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_FRAME_EXTENTS");
  makeProgramDir(game, shippedDataFile());
  pid = x.spawn(gameCommand() + " >>" + dir + "/out.txt 2>&1");
  std::optional<std::string> found = x.waitForWindow("れっぽら");
  ASSERT_TRUE(found) << x.whyNoWindow(pid, dir + "/out.txt", "れっぽら");
  const std::string window = *found;
  // Until something frames it, the client is sized for a usual frame of 8 x 31.
  EXPECT_TRUE(waitUntil([&] { return x.client(window).width == 343 - 8 && x.client(window).height == 338 - 31; }, 5s))
      << x.client(window).width << " x " << x.client(window).height;

  const struct {
    const char* extents;  // left, right, top, bottom
    int width, height;    // the client for the outer 343 x 338
  } frames[] = {{"4,4,20,4", 343 - 8, 338 - 24}, {"2,2,10,2", 343 - 4, 338 - 12}};
  for (const auto& f : frames) {
    x.run(std::string("xprop -id ") + window + " -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS " + f.extents);
    std::vector<int> fitted;
    WindowRect c{};
    EXPECT_TRUE(waitUntil(
        [&] {
          fitted = x.cardinals(window, "_REPPORA_FRAME_FITTED");
          c = x.client(window);
          return fitted == std::vector<int>{f.width, f.height} && c.width == f.width && c.height == f.height;
        },
        10s))
        << "frame " << f.extents << ": the client is " << c.width << " x " << c.height << ", marked "
        << (fitted.size() == 2 ? std::to_string(fitted[0]) + " x " + std::to_string(fitted[1]) : "none");
  }

  ASSERT_EQ(x.startWindowManager(), "");
  ASSERT_TRUE(waitUntil([&] { return x.frame(window).top > 0; }, 5s)) << "openbox did not frame the window";
  WindowRect shown = outer(window);
  EXPECT_EQ(shown.width, 343);
  EXPECT_EQ(shown.height, 338);
  close(window);
  std::vector<std::string> saved = savedLines(game);
  ASSERT_EQ(saved.size(), 24u);
  EXPECT_EQ(saved[21], " 5145 ");
  EXPECT_EQ(saved[22], " 5070 ");
}

}  // namespace
