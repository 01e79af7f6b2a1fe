// The demo driver without a window: a demo's events are handed out before
// their tick in file order, a close ends the run before the tick it stands
// before, Timer2 is counted in the ticks' time, and only a player's input is
// recorded.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "core/game.h"
#include "core/random.h"
#include "harness/demo_driver.h"
#include "platform/blank_canvas.h"
#include "support/fake_host.h"

namespace {

namespace fs = std::filesystem;

// An event as the test notes it, with the tick that was running when it came.
std::string noted(long tick, const DemoEvent& e) {
  const std::string at = std::to_string(tick) + " ";
  switch (e.kind) {
    case DemoEvent::Down: return at + "down " + std::string(keyName(e.key));
    case DemoEvent::Up: return at + "up " + std::string(keyName(e.key));
    case DemoEvent::Menu: return at + "menu " + formatMenuClick(e.menu);
    case DemoEvent::Name: return at + "name " + e.text;
    case DemoEvent::Resize: return at + "resize " + std::to_string(e.width) + "x" + std::to_string(e.height);
    case DemoEvent::Close: return at + "close";
    case DemoEvent::End: return at + "end";
  }
  return at;
}

class DemoDriverTest : public ::testing::Test {
 protected:
  fs::path dir;
  FakeHost host;
  LcgRandom random;
  BlankCanvas canvas;
  Game game{host, random, canvas};
  Timer2 timer2;
  std::vector<std::string> applied;  // the events as the window got them
  std::function<void()> onClose;     // the window's close

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "reppora-driver-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  std::unique_ptr<Harness> harnessFor(const std::string& demo, Options options = {}) {
    if (!demo.empty()) {
      options.demo = (dir / "run.demo").string();
      std::ofstream(options.demo) << demo;
    }
    auto harness = std::make_unique<Harness>(options);
    EXPECT_EQ(harness->open(), "");
    return harness;
  }

  // One tick as the window runs it: the events due before it applied, and
  // unless one of them ended the run, the tick and its checks. True once the
  // run is over.
  bool tick(DemoDriver& driver) {
    for (const DemoEvent& e : driver.beginTick(game)) {
      applied.push_back(noted(driver.currentTick(), e));
      if (e.kind == DemoEvent::Close && onClose) onClose();
      if (driver.ending()) return false;
    }
    return driver.endTick(game.s, 0);
  }

  // Runs ticks until the run is over or has ended.
  void runToTheEnd(DemoDriver& driver, long limit = 100000) {
    while (!driver.ending() && driver.ticks() < limit)
      if (tick(driver)) return;
  }

  static std::string fileText(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }
};

TEST_F(DemoDriverTest, EventsComeBeforeTheirTickInFileOrder) {
  auto harness = harnessFor(
      "3 down left\n3 menu bgm\n4 menu aid\n4 menu replay 3\n5 name くぬ\n5 resize 600 480\n7 up left\n9 end\n");
  DemoDriver driver(*harness, timer2, [] { return WindowView{}; });
  runToTheEnd(driver);
  EXPECT_EQ(applied, (std::vector<std::string>{"3 down left", "3 menu bgm", "4 menu aid", "4 menu replay 3",
                                                    "5 name くぬ", "5 resize 600x480", "7 up left", "9 end"}));
  EXPECT_EQ(driver.ticks(), 9);
  EXPECT_TRUE(driver.over());
  EXPECT_EQ(driver.end(game.s, 0), 0);
}

// The end event ends the run after its tick: what follows it in the file
// is never done.
TEST_F(DemoDriverTest, EventsAfterTheEndAreNeverApplied) {
  auto harness = harnessFor("3 down left\n9 end\n12 menu bgm\n15 close\n");
  DemoDriver driver(*harness, timer2, [] { return WindowView{}; });
  runToTheEnd(driver);
  EXPECT_EQ(applied, (std::vector<std::string>{"3 down left", "9 end"}));
  EXPECT_EQ(driver.ticks(), 9);
  EXPECT_TRUE(driver.over());
}

// Closing the window ends the run from inside the event; the tick it stood
// before does not run, and the run ends only once.
TEST_F(DemoDriverTest, ACloseEndsTheRunBeforeItsTick) {
  auto harness = harnessFor("4 close\n5 menu bgm\n");
  DemoDriver driver(*harness, timer2, [] { return WindowView{}; });
  onClose = [&] { driver.end(game.s, 0); };
  runToTheEnd(driver);
  EXPECT_EQ(applied, (std::vector<std::string>{"4 close"}));
  EXPECT_EQ(driver.ticks(), 3);
  EXPECT_TRUE(driver.ending());
}

// 17 s of 16 ms ticks: the first restart on the 1063rd tick after Timer2
// is switched on, the next 1062 ticks later with the 8 ms left over;
// switching it on again starts the period afresh.
TEST_F(DemoDriverTest, Timer2IsCountedInTheTicksTime) {
  auto harness = harnessFor("5000 end\n");
  DemoDriver driver(*harness, timer2, [] { return WindowView{}; });
  game.s.mode = kPlay;
  timer2.setTimer2Enabled(true);
  std::vector<long> restarts;
  while (driver.ticks() < 4000) {
    size_t before = host.music.size();
    tick(driver);
    if (host.music.size() != before) restarts.push_back(driver.ticks());
    if (driver.ticks() == 2500) timer2.setTimer2Enabled(true);
  }
  EXPECT_EQ(restarts, (std::vector<long>{1063, 2125, 2500 + 1063}));
  EXPECT_EQ(host.music.front(), "SEEK BGM to start");
}

// The ticks a window may let pass unseen under a demo end before the tick
// of the demo's next event and before the tick Timer2 fires on: each of them
// applies nothing and sounds nothing, and the tick after them does.
TEST_F(DemoDriverTest, QuietTicksEndBeforeTheNextEventAndTheTickTimer2FiresOn) {
  auto harness = harnessFor("3 down left\n40 menu bgm\n1500 end\n");
  DemoDriver driver(*harness, timer2, [] { return WindowView{}; });
  game.s.mode = kPlay;
  timer2.setTimer2Enabled(true);
  std::vector<long> woken;
  for (bool over = false; !over;) {
    const int quiet = driver.quietTicksAllowed(100000);
    for (int i = 0; i < quiet; ++i) {
      const size_t events = applied.size();
      const size_t music = host.music.size();
      ASSERT_FALSE(tick(driver));
      ASSERT_EQ(applied.size(), events) << "tick " << driver.ticks();
      ASSERT_EQ(host.music.size(), music) << "tick " << driver.ticks();
    }
    woken.push_back(driver.currentTick());
    over = tick(driver);
  }
  EXPECT_EQ(woken, (std::vector<long>{3, 40, 1063, 1500}));
  EXPECT_FALSE(host.music.empty());
  EXPECT_EQ(applied.size(), 3U);
}

// The keys are written as the next tick finds them: an auto-repeat's release
// and press between two ticks is nothing the game saw. A tap shorter than a
// tick is still written, and another event between key changes keeps its
// place among them.
TEST_F(DemoDriverTest, KeysAreRecordedAsTheTickFindsThem) {
  Options options;
  options.record = (dir / "played.demo").string();
  auto harness = harnessFor("", options);
  DemoDriver driver(*harness, timer2, [] { return WindowView{}; });
  tick(driver);
  driver.recordKey(Key::Left, true);
  tick(driver);  // 2
  for (int repeat = 0; repeat < 3; ++repeat) {
    driver.recordKey(Key::Left, false);
    driver.recordKey(Key::Left, true);
  }
  driver.recordKey(Key::Down, true);
  driver.recordKey(Key::Down, false);
  driver.recordKey(Key::Left, true, Player::Two);
  tick(driver);  // 3
  driver.recordKey(Key::Right, true);
  driver.record(DemoEvent::Menu, Key::Space, "pause");
  driver.recordKey(Key::Right, false);
  tick(driver);  // 4
  driver.recordKey(Key::Left, false);
  driver.recordKey(Key::Left, false, Player::Two);
  driver.end(game.s, 0);
  EXPECT_EQ(fileText(options.record),
            "2 down left\n3 down down\n3 up down\n3 p2 down left\n4 down right\n4 menu pause\n4 up right\n5 up left\n"
            "5 p2 up left\n");
}

TEST_F(DemoDriverTest, OnlyAPlayersInputIsRecorded) {
  Options options;
  options.record = (dir / "played.demo").string();
  {
    auto harness = harnessFor("", options);
    DemoDriver driver(*harness, timer2, [] { return WindowView{}; });
    EXPECT_TRUE(driver.beginTick(game).empty());
    driver.record(DemoEvent::Down, Key::Left);  // during tick 1
    driver.endTick(game.s, 0);
    driver.record(DemoEvent::Resize, Key::Space, {}, 600, 480);  // between ticks: counts for tick 2
    driver.record(MenuClick{MenuItem::Replay, 2});
    driver.record(MenuClick{MenuItem::ColourAid});
  }
  EXPECT_EQ(fileText(options.record), "1 down left\n2 resize 600 480\n2 menu replay 3\n2 menu aid\n");

  options.record = (dir / "replayed.demo").string();
  auto harness = harnessFor("1 down left\n", options);
  DemoDriver driver(*harness, timer2, [] { return WindowView{}; });
  driver.record(DemoEvent::Down, Key::Left);
  EXPECT_EQ(fileText(options.record), "");
}

}  // namespace
