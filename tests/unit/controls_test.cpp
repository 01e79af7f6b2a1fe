// The binding table without Qt: its defaults, the refusal of a key or
// control that another action has, and its values for the settings file,
// read back whole or, where they cannot be read, as the defaults.

#include <gtest/gtest.h>

#include "platform/controls.h"

namespace {

using Values = std::map<std::string, std::string>;

TEST(Controls, DefaultsAreTodaysKeysAndButtons) {
  Controls c = defaultControls();
  EXPECT_EQ(c.keysOf(Action::Left), std::vector<int>{keycode::Left});
  EXPECT_EQ(c.keysOf(Action::Right), std::vector<int>{keycode::Right});
  EXPECT_EQ(c.keysOf(Action::Down), std::vector<int>{keycode::Down});
  EXPECT_EQ(c.keysOf(Action::Turn), std::vector<int>{keycode::Space});
  // The lists are compared in order, so P has to come before Pause.
  EXPECT_EQ(c.keysOf(Action::Pause), (std::vector<int>{keycode::P, keycode::Pause}));
  EXPECT_EQ(c.padsOf(Action::Left), std::vector<PadControl>{PadControl::Left});
  EXPECT_EQ(c.padsOf(Action::Turn), (std::vector<PadControl>{PadControl::South, PadControl::East}));
  EXPECT_EQ(c.padsOf(Action::Pause), std::vector<PadControl>{PadControl::Start});
  // The lookup from key to action has to find an action's second key as well as its first.
  EXPECT_EQ(c.keyAction(keycode::Pause), Action::Pause);
  EXPECT_EQ(c.padAction(PadControl::Up), std::nullopt);
  EXPECT_EQ(gameKey(Action::Turn), Key::Space);
  // Pause is an action with keys of its own but no counterpart among the game's keys, so callers
  // must handle the empty result.
  EXPECT_EQ(gameKey(Action::Pause), std::nullopt);
}

// Player two's keys are none of player one's, so the two sets can be held
// together; the gamepad controls are the same, on a gamepad of their own.
TEST(Controls, PlayerTwoHasADSWAndNoPauseKey) {
  const Controls one = defaultControls(Player::One);
  const Controls two = defaultControls(Player::Two);
  EXPECT_EQ(one, defaultControls());
  // Letter keys are written as their upper-case character codes.
  const std::pair<Action, int> expected[] = {{Action::Left, 'A'}, {Action::Right, 'D'}, {Action::Down, 'S'}, {Action::Turn, 'W'}};
  for (auto [action, key] : expected) {
    EXPECT_EQ(two.keysOf(action), std::vector<int>{key}) << actionName(action);
    EXPECT_EQ(one.keyAction(key), std::nullopt) << actionName(action);
  }
  EXPECT_TRUE(two.keysOf(Action::Pause).empty());
  EXPECT_EQ(two.pads, one.pads);
}

TEST(Controls, AKeyOrControlOfAnotherActionIsRefused) {
  Controls c = defaultControls();
  // bindKey and bindPad return the action that already holds the key or control, and nothing when
  // the binding was made.
  EXPECT_EQ(c.bindKey(Action::Left, keycode::Space), Action::Turn);
  // Pause is the second key of its action: a key is taken wherever it stands in another action's
  // list.
  EXPECT_EQ(c.bindKey(Action::Turn, keycode::Pause), Action::Pause);
  EXPECT_EQ(c.bindPad(Action::Down, PadControl::East), Action::Turn);
  EXPECT_EQ(c, defaultControls()) << "a refused binding changes nothing";

  // A binding that succeeds replaces the action's whole list. Turn now has Z alone, which frees
  // the space bar for Left two steps below.
  EXPECT_EQ(c.bindKey(Action::Turn, 'Z'), std::nullopt);
  EXPECT_EQ(c.keysOf(Action::Turn), std::vector<int>{'Z'});
  EXPECT_EQ(c.bindKey(Action::Left, keycode::Space), std::nullopt) << "the space bar is free again";
  // Binding one of Pause's own two keys is accepted, but it also cuts the list down to that key,
  // so P no longer does anything.
  EXPECT_EQ(c.bindKey(Action::Pause, keycode::Pause), std::nullopt) << "an action's own key is no duplicate";
  EXPECT_EQ(c.keysOf(Action::Pause), std::vector<int>{keycode::Pause});
  // Turn had South and East; both are given up for Up, which is why South finds no action at the
  // end.
  EXPECT_EQ(c.bindPad(Action::Turn, PadControl::Up), std::nullopt);
  EXPECT_EQ(c.keyAction('P'), std::nullopt);
  EXPECT_EQ(c.padAction(PadControl::South), std::nullopt);
}

TEST(Controls, KeysOutsideTheTableHaveNoName) {
  // Letters have names in upper case only: 'a' has none while 'A' below has one.
  for (int key : {0x01000000 /* Escape */, 0x01000001 /* Tab */, 0x01000023 /* Alt */, 0x0100003a /* F11 */, int('a'), 0})
    EXPECT_EQ(keyName(key), std::nullopt) << std::hex << key;
  for (int key : {int('A'), int('7'), keycode::Left, keycode::Space, 0x01000021 /* Ctrl */, 0x2c /* , */}) {
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(keyName(key)) << std::hex << key;
    EXPECT_EQ(keyFromName(*keyName(key)), key);
  }
}

TEST(Controls, ValuesComeBackAsTheyWere) {
  Controls c = defaultControls();
  c.bindKey(Action::Turn, 'X');
  // Works only after Turn has moved to X; while Turn still held the space bar this would be
  // refused and Left would keep its default.
  c.bindKey(Action::Left, keycode::Space);
  c.bindKey(Action::Pause, 0x2c);
  c.bindPad(Action::Turn, PadControl::RightTrigger);
  // The same order for the gamepad: Turn lets go of South when it takes the right trigger, and
  // only then can Down have it.
  c.bindPad(Action::Down, PadControl::South);
  Values values = controlsToValues(c);
  EXPECT_EQ(values.at("leftKeys"), "Space");
  EXPECT_EQ(values.at("pauseKeys"), "Comma");
  EXPECT_EQ(values.at("downPad"), "south");
  EXPECT_EQ(controlsFromValues(values), c);
  // An action with several keys is written as one value, the names separated by a space.
  EXPECT_EQ(controlsToValues(defaultControls()).at("pauseKeys"), "P Pause");
  EXPECT_EQ(controlsFromValues(controlsToValues(defaultControls())), defaultControls());
}

// A value that cannot be read costs only its own action the change: with an unknown key for Left,
// Turn still moves to Z. One bad name spoils its whole value, so "Z Hyper" does not bind Z. A
// clash with another action's default also falls back, and keys and gamepad controls are judged
// apart: South given to Down clashes with Turn's default, yet Turn's key Z from the same values is
// kept.
TEST(Controls, UnreadableValuesKeepTheirDefaults) {
  struct Case {
    const char* what;
    Values values;
    Controls expected;
  };
  Controls turnOnZ = defaultControls();
  turnOnZ.bindKey(Action::Turn, 'Z');
  Controls downOnNorth = defaultControls();
  downOnNorth.bindPad(Action::Down, PadControl::North);
  const Case cases[] = {
      {"nothing", {}, defaultControls()},
      {"an unknown key", {{"leftKeys", "Hyper"}, {"turnKeys", "Z"}}, turnOnZ},
      {"a known and an unknown key", {{"turnKeys", "Z Hyper"}}, defaultControls()},
      {"lower-case letters", {{"turnKeys", "z"}}, defaultControls()},
      {"no key at all", {{"turnKeys", "  "}}, defaultControls()},
      {"an unknown control", {{"downPad", "north"}, {"turnPad", "button7"}}, downOnNorth},
      {"an unknown action", {{"jumpKeys", "Z"}}, defaultControls()},
      {"one key twice", {{"leftKeys", "Space"}}, defaultControls()},
      {"one control twice", {{"downPad", "south"}, {"turnKeys", "Z"}}, turnOnZ},
  };
  for (const Case& c : cases) EXPECT_EQ(controlsFromValues(c.values), c.expected) << c.what;
}

// Left and turn swapped: each alone would clash with the other's default,
// together they are a sound table.
TEST(Controls, SwappedKeysAreReadTogether) {
  // Clashes have to be looked for once both values are in. Bound one at a time, Space for Left
  // would be refused while Turn still had its default, and the swap would be lost.
  Controls c = controlsFromValues({{"leftKeys", "Space"}, {"turnKeys", "Left"}});
  EXPECT_EQ(c.keysOf(Action::Left), std::vector<int>{keycode::Space});
  EXPECT_EQ(c.keysOf(Action::Turn), std::vector<int>{keycode::Left});
}

}  // namespace
