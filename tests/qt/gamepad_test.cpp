// Game controllers through SDL virtual joysticks of the game-controller type,
// which SDL maps button for button and axis for axis: what each control
// feeds into the game keys, that changes are reported once, that Start is a
// signal of its own, and that controllers plugged in or pulled out while the
// game runs are taken in and let go of.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/sdl_gamepad.h"
#include "support/virtual_pad.h"

namespace {

struct Change {
  Key key;
  bool down;
  Player player = Player::One;
  bool operator==(const Change&) const = default;
};

class Gamepad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    pad_.reserve(2);
    pad_.emplace_back();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  SdlGamepad& gamepad() {
    if (!gamepad_) {
      gamepad_ = std::make_unique<SdlGamepad>();
      gamepad_->onKey = [this](Player p, Key k, bool down) { changes.push_back({k, down, p}); };
      gamepad_->onPause = [this] { ++starts; };
      gamepad_->onRepeated = [this](PadControl c) { repeated.push_back(c); };
      gamepad_->onPressed = [this](PadControl c) {
        pressed.push_back(c);
        if (c == PadControl::South) ++souths;
      };
    }
    return *gamepad_;
  }
  // The changes of one poll.
  std::vector<Change> poll() {
    changes.clear();
    gamepad().poll();
    return changes;
  }

  std::vector<VirtualPad> pad_;  // reserved below so that none moves
  std::unique_ptr<SdlGamepad> gamepad_;
  std::vector<Change> changes;
  std::vector<PadControl> pressed;
  std::vector<PadControl> repeated;
  int starts = 0;
  int souths = 0;
};

TEST_F(Gamepad, EachControlFeedsItsKey) {
  struct Case {
    const char* what;
    std::function<void(VirtualPad&, bool)> set;
    std::vector<Key> keys;  // down while the control is held
  };
  using B = SDL_GameControllerButton;
  auto button = [](B b) { return [b](VirtualPad& p, bool on) { p.button(b, on); }; };
  auto axis = [](SDL_GameControllerAxis a, Sint16 v) { return [a, v](VirtualPad& p, bool on) { p.axis(a, on ? v : 0); }; };
  const Case cases[] = {
      {"d-pad left", button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), {Key::Left}},
      {"d-pad right", button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), {Key::Right}},
      {"d-pad down", button(SDL_CONTROLLER_BUTTON_DPAD_DOWN), {Key::Down}},
      {"d-pad up", button(SDL_CONTROLLER_BUTTON_DPAD_UP), {}},
      {"south button", button(SDL_CONTROLLER_BUTTON_A), {Key::Space}},
      {"east button", button(SDL_CONTROLLER_BUTTON_B), {Key::Space}},
      {"west button", button(SDL_CONTROLLER_BUTTON_X), {}},
      {"stick far left", axis(SDL_CONTROLLER_AXIS_LEFTX, -30000), {Key::Left}},
      {"stick just past half left", axis(SDL_CONTROLLER_AXIS_LEFTX, -16500), {Key::Left}},
      {"stick a little left", axis(SDL_CONTROLLER_AXIS_LEFTX, -12000), {}},
      {"stick half way left", axis(SDL_CONTROLLER_AXIS_LEFTX, -16384), {}},
      {"stick one past half way left", axis(SDL_CONTROLLER_AXIS_LEFTX, -16385), {Key::Left}},
      {"stick half way right", axis(SDL_CONTROLLER_AXIS_LEFTX, 16384), {}},
      {"stick one past half way right", axis(SDL_CONTROLLER_AXIS_LEFTX, 16385), {Key::Right}},
      {"stick half way down", axis(SDL_CONTROLLER_AXIS_LEFTY, 16384), {}},
      {"stick one past half way down", axis(SDL_CONTROLLER_AXIS_LEFTY, 16385), {Key::Down}},
      {"stick far right", axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), {Key::Right}},
      {"stick down", axis(SDL_CONTROLLER_AXIS_LEFTY, 25000), {Key::Down}},
      {"stick up", axis(SDL_CONTROLLER_AXIS_LEFTY, -25000), {}},
      {"right stick left", axis(SDL_CONTROLLER_AXIS_RIGHTX, -30000), {}},
  };
  poll();
  ASSERT_EQ(gamepad().connected(), 1);
  for (const Case& c : cases) {
    c.set(pad_[0], true);
    std::vector<Change> pressed, released;
    for (Key k : c.keys) {
      pressed.push_back({k, true});
      released.push_back({k, false});
    }
    EXPECT_EQ(poll(), pressed) << c.what;
    EXPECT_EQ(poll(), std::vector<Change>{}) << c.what << " held";
    c.set(pad_[0], false);
    EXPECT_EQ(poll(), released) << c.what << " let go";
  }
  EXPECT_EQ(starts, 0);
}

TEST_F(Gamepad, StartIsOneSignalPerPress) {
  poll();
  pad_[0].button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(poll(), std::vector<Change>{});
  poll();
  EXPECT_EQ(starts, 1);
  pad_[0].button(SDL_CONTROLLER_BUTTON_START, false);
  poll();
  pad_[0].button(SDL_CONTROLLER_BUTTON_START, true);
  poll();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(souths, 0);
}

// The south button turns the pair as the space bar, and is besides one
// signal per press for a dialog's focused button; the east button is not.
TEST_F(Gamepad, SouthButtonIsOneSignalPerPressBesideItsKey) {
  poll();
  pad_[0].button(SDL_CONTROLLER_BUTTON_B, true);
  poll();
  pad_[0].button(SDL_CONTROLLER_BUTTON_B, false);
  poll();
  EXPECT_EQ(souths, 0);
  pad_[0].button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Space, true}}));
  poll();
  EXPECT_EQ(souths, 1);
  pad_[0].button(SDL_CONTROLLER_BUTTON_A, false);
  poll();
  pad_[0].button(SDL_CONTROLLER_BUTTON_A, true);
  poll();
  EXPECT_EQ(souths, 2);
  EXPECT_EQ(starts, 0);
}

// The d-pad and the stick, or two controllers, holding the same key: it
// stays down until the last of them lets go.
TEST_F(Gamepad, KeyHeldByTwoControlsIsReleasedByTheLast) {
  pad_.emplace_back();
  poll();
  ASSERT_EQ(gamepad().connected(), 2);
  pad_[0].button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  pad_[0].axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  pad_[1].button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Left, true}}));
  pad_[0].button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  pad_[1].button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  EXPECT_EQ(poll(), std::vector<Change>{});
  pad_[0].axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Left, false}}));
}

// Given to player two, the second controller opened moves player two's keys
// only, and the first player one's; given back, both are player one's.
TEST_F(Gamepad, TheSecondControllerIsPlayerTwosWhenGivenToThem) {
  pad_.emplace_back();
  gamepad().giveSecondToPlayerTwo(true);
  poll();
  ASSERT_EQ(gamepad().connected(), 2);
  pad_[1].button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Left, true, Player::Two}}));
  pad_[0].button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Space, true, Player::One}}));
  pad_[1].button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  pad_[0].button(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Space, false, Player::One}, {Key::Left, false, Player::Two}}));
  pad_[1].button(SDL_CONTROLLER_BUTTON_START, true);
  poll();
  EXPECT_EQ(starts, 1) << "player two's Start pauses the match for both";
  pad_[1].button(SDL_CONTROLLER_BUTTON_START, false);
  gamepad().giveSecondToPlayerTwo(false);
  pad_[1].button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Right, true, Player::One}}));
}

TEST_F(Gamepad, ControllersComeAndGoWhileRunning) {
  pad_[0].unplug();
  pad_.clear();
  poll();
  EXPECT_EQ(gamepad().connected(), 0);

  pad_.emplace_back();
  poll();
  ASSERT_EQ(gamepad().connected(), 1);
  pad_[0].button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Space, true}}));

  // Pulled out with the button held: the key is let go.
  pad_[0].unplug();
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Space, false}}));
  EXPECT_EQ(gamepad().connected(), 0);
}

// Controls of the player's choice: turn on the west button and up, pause on
// BACK; the old buttons do nothing more, and a key held when the controls
// change is let go at the next poll.
TEST_F(Gamepad, TheControlsSayWhatEachControlDoes) {
  poll();
  pad_[0].button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Space, true}}));
  Controls c = defaultControls();
  c.bindPad(Action::Turn, PadControl::West);
  c.bindPad(Action::Pause, PadControl::Back);
  gamepad().setControls(c);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Space, false}}));
  pad_[0].button(SDL_CONTROLLER_BUTTON_A, false);
  pad_[0].button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(poll(), std::vector<Change>{});
  EXPECT_EQ(starts, 0);
  pad_[0].button(SDL_CONTROLLER_BUTTON_X, true);
  pad_[0].button(SDL_CONTROLLER_BUTTON_BACK, true);
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Space, true}}));
  EXPECT_EQ(starts, 1);

  c.bindPad(Action::Turn, PadControl::Up);
  gamepad().setControls(c);
  pad_[0].button(SDL_CONTROLLER_BUTTON_X, false);
  pad_[0].axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_EQ(poll(), std::vector<Change>{}) << "the stick up holds the turn on";
}

// Every control is reported once when it is newly pressed, whatever it is
// bound to, for the dialog that waits for one.
TEST_F(Gamepad, EveryNewPressOfAControlIsReported) {
  poll();
  pad_[0].button(SDL_CONTROLLER_BUTTON_Y, true);
  pad_[0].axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
  poll();
  EXPECT_EQ(pressed, (std::vector<PadControl>{PadControl::North, PadControl::RightTrigger}));
  pressed.clear();
  poll();
  pad_[0].button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  poll();
  EXPECT_EQ(pressed, std::vector<PadControl>{PadControl::Up});
}

// A direction held on repeats for the menus after a delay and then at a
// steady pace, as a held arrow key does; the game's key stays one press, and
// a button held repeats nothing.
TEST_F(Gamepad, AHeldDirectionRepeatsForTheMenus) {
  poll();
  pad_[0].axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  pad_[0].button(SDL_CONTROLLER_BUTTON_A, true);
  std::vector<int> repeatsAt;
  for (int polls = 1; polls <= SdlGamepad::kRepeatDelay + 3 * SdlGamepad::kRepeatEvery + 1; ++polls) {
    poll();
    if (!repeated.empty()) repeatsAt.push_back(polls);
    EXPECT_LE(repeated.size(), 1u);
    EXPECT_TRUE(repeated.empty() || repeated[0] == PadControl::Down);
    repeated.clear();
  }
  const int d = SdlGamepad::kRepeatDelay + 1, e = SdlGamepad::kRepeatEvery;
  EXPECT_EQ(repeatsAt, (std::vector<int>{d, d + e, d + 2 * e, d + 3 * e}));
  EXPECT_EQ(pressed, (std::vector<PadControl>{PadControl::Down, PadControl::South}));
  pad_[0].axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  poll();
  pad_[0].axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  for (int polls = 1; polls < d; ++polls) poll();
  EXPECT_TRUE(repeated.empty()) << "let go, the delay starts again";
}

// Without SDL's library, or with a library in its place that is not SDL's,
// there is no pad and nothing is said: a plugged controller held down is
// never reported. SDL's library named as the game names it has the pad.
TEST_F(Gamepad, WithoutSdlsLibraryThereIsNoPad) {
  pad_[0].button(SDL_CONTROLLER_BUTTON_A, true);
  pad_[0].button(SDL_CONTROLLER_BUTTON_START, true);
  pad_[0].axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  for (const char* library : {"libreppora-no-such-library.so.0", "libm.so.6"}) {
    SdlGamepad absent(library);
    int reports = 0;
    absent.onKey = [&reports](Player, Key, bool) { ++reports; };
    absent.onPause = [&reports] { ++reports; };
    absent.onPressed = [&reports](PadControl) { ++reports; };
    absent.onRepeated = [&reports](PadControl) { ++reports; };
    for (int i = 0; i < SdlGamepad::kRepeatDelay + 2; ++i) absent.poll();
    EXPECT_EQ(absent.connected(), 0) << library;
    EXPECT_EQ(reports, 0) << library;
  }
  EXPECT_EQ(poll(), (std::vector<Change>{{Key::Left, true}, {Key::Space, true}}));
  EXPECT_EQ(gamepad().connected(), 1);
}

}  // namespace
