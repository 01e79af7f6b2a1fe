#include <gtest/gtest.h>

#include <QKeyEvent>
#include <vector>

#include "platform/qt_key_feed.h"

namespace {

QKeyEvent key(QEvent::Type type, int qtKey, bool autoRepeat = false) {
  return QKeyEvent(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
}

class KeyFeedTest : public ::testing::Test {
 protected:
  QtKeyFeed feed;
  std::vector<std::pair<Key, bool>> changes;
  void SetUp() override {
    feed.onChange = [this](Key k, bool down) { changes.emplace_back(k, down); };
  }
};

TEST_F(KeyFeedTest, GameKeysAreHeldFromPressToRelease) {
  const std::pair<int, Key> mapping[] = {
      {Qt::Key_Left, Key::Left}, {Qt::Key_Right, Key::Right}, {Qt::Key_Down, Key::Down}, {Qt::Key_Space, Key::Space}};
  for (auto [qtKey, gameKey] : mapping) {
    EXPECT_TRUE(feed.keyEvent(key(QEvent::KeyPress, qtKey)));
    EXPECT_TRUE(feed.isDown(gameKey));
    EXPECT_TRUE(feed.keyEvent(key(QEvent::KeyRelease, qtKey)));
    EXPECT_FALSE(feed.isDown(gameKey));
  }
  EXPECT_EQ(changes.size(), 8u);
  EXPECT_FALSE(feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Up)));
  EXPECT_FALSE(feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Return)));
}

// Auto-repeat sends release and press pairs while a key is held; the key
// must stay down throughout, and nothing is recorded for them.
TEST_F(KeyFeedTest, AutoRepeatLeavesTheKeyHeld) {
  feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Left));
  for (int i = 0; i < 3; ++i) {
    feed.keyEvent(key(QEvent::KeyRelease, Qt::Key_Left, true));
    EXPECT_TRUE(feed.isDown(Key::Left));
    feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Left, true));
  }
  EXPECT_EQ(changes, (std::vector<std::pair<Key, bool>>{{Key::Left, true}}));
}

TEST_F(KeyFeedTest, LosingTheFocusReleasesEveryHeldKey) {
  feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Down));
  feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Space));
  changes.clear();
  feed.focusLost();
  EXPECT_FALSE(feed.isDown(Key::Down));
  EXPECT_FALSE(feed.isDown(Key::Space));
  EXPECT_EQ(changes, (std::vector<std::pair<Key, bool>>{{Key::Down, false}, {Key::Space, false}}));
}

}  // namespace

namespace {

// The keyboard and a gamepad hold a key each on their own: letting go of
// one leaves it held by the other.
TEST_F(KeyFeedTest, AKeyHeldOnTheKeyboardAndAGamepadStaysDownUntilBothLetGo) {
  struct Case {
    const char* what;
    KeySource first;
  };
  for (Case c : {Case{"keyboard let go first", KeySource::Keyboard}, Case{"gamepad let go first", KeySource::Gamepad}}) {
    changes.clear();
    feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Left));
    feed.set(Key::Left, true, KeySource::Gamepad);
    if (c.first == KeySource::Keyboard) feed.keyEvent(key(QEvent::KeyRelease, Qt::Key_Left));
    else feed.set(Key::Left, false, KeySource::Gamepad);
    EXPECT_TRUE(feed.isDown(Key::Left)) << c.what;
    if (c.first == KeySource::Keyboard) feed.set(Key::Left, false, KeySource::Gamepad);
    else feed.keyEvent(key(QEvent::KeyRelease, Qt::Key_Left));
    EXPECT_FALSE(feed.isDown(Key::Left)) << c.what;
    EXPECT_EQ(changes, (std::vector<std::pair<Key, bool>>{{Key::Left, true}, {Key::Left, false}})) << c.what;
  }
}

TEST_F(KeyFeedTest, LosingTheFocusLetsGoOfTheGamepadsKeysToo) {
  feed.set(Key::Down, true, KeySource::Gamepad);
  feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Down));
  feed.focusLost();
  EXPECT_FALSE(feed.isDown(Key::Down));
}

// A press the window takes for itself (a watched replay's viewer) never
// reaches the keys, from the keyboard or a gamepad; a release always does,
// so that a key held before the window took presses is let go.
TEST_F(KeyFeedTest, APressTheWindowTakesIsNotHeld) {
  feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Left));
  std::vector<Key> taken;
  feed.takesPress = [&taken](Key k) {
    taken.push_back(k);
    return true;
  };
  EXPECT_TRUE(feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Space)));
  feed.set(Key::Down, true, KeySource::Gamepad);
  EXPECT_FALSE(feed.isDown(Key::Space));
  EXPECT_FALSE(feed.isDown(Key::Down));
  feed.keyEvent(key(QEvent::KeyRelease, Qt::Key_Left));
  EXPECT_FALSE(feed.isDown(Key::Left));
  EXPECT_EQ(taken, (std::vector<Key>{Key::Space, Key::Down}));
  EXPECT_EQ(changes, (std::vector<std::pair<Key, bool>>{{Key::Left, true}, {Key::Left, false}}));

  feed.takesPress = [](Key) { return false; };
  feed.set(Key::Down, true, KeySource::Gamepad);
  EXPECT_TRUE(feed.isDown(Key::Down));
}

// Keys of the player's choice: the old ones are no longer the game's, and a
// key held when the controls change is let go.
TEST_F(KeyFeedTest, TheControlsSayWhichKeysAreTheGames) {
  Controls c = defaultControls();
  c.bindKey(Action::Turn, Qt::Key_Z);
  c.bindKey(Action::Left, Qt::Key_Space);
  feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Right));
  feed.setControls(c);
  EXPECT_FALSE(feed.isDown(Key::Right));

  EXPECT_TRUE(feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Z)));
  EXPECT_TRUE(feed.isDown(Key::Space));
  EXPECT_TRUE(feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Space)));
  EXPECT_TRUE(feed.isDown(Key::Left));
  EXPECT_FALSE(feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Left)));
  EXPECT_FALSE(feed.keyEvent(key(QEvent::KeyPress, Qt::Key_P))) << "a pause key is not a game key";
}

}  // namespace
