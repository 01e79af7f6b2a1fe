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
  KeyState keys;
  QtKeyFeed feed{keys};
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
    EXPECT_TRUE(keys.isDown(gameKey));
    EXPECT_TRUE(feed.keyEvent(key(QEvent::KeyRelease, qtKey)));
    EXPECT_FALSE(keys.isDown(gameKey));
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
    EXPECT_TRUE(keys.isDown(Key::Left));
    feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Left, true));
  }
  EXPECT_EQ(changes, (std::vector<std::pair<Key, bool>>{{Key::Left, true}}));
}

TEST_F(KeyFeedTest, LosingTheFocusReleasesEveryHeldKey) {
  feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Down));
  feed.keyEvent(key(QEvent::KeyPress, Qt::Key_Space));
  changes.clear();
  feed.focusLost();
  EXPECT_FALSE(keys.isDown(Key::Down));
  EXPECT_FALSE(keys.isDown(Key::Space));
  EXPECT_EQ(changes, (std::vector<std::pair<Key, bool>>{{Key::Down, false}, {Key::Space, false}}));
}

}  // namespace
