// A held key's repeats come from X as a release and a press with the same
// time stamp; Qt does not always mark them. Only a press at a time of its own
// is a new press.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

#include "platform/qt_held_keys.h"

namespace {

class HeldKeys : public ::testing::Test {
 protected:
  QObject window;
  QtHeldKeys* held = new QtHeldKeys({Qt::Key_P}, &window);

  void send(QEvent::Type type, int key, quint64 time, bool markedRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, {}, markedRepeat);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(&window, &event);
  }
};

TEST_F(HeldKeys, APressAtTheTimeOfTheReleaseBeforeItIsARepeat) {
  send(QEvent::ShortcutOverride, Qt::Key_P, 100);
  EXPECT_FALSE(held->repeated(Qt::Key_P));
  send(QEvent::KeyRelease, Qt::Key_P, 760);  // unmarked, as Qt may leave it
  send(QEvent::ShortcutOverride, Qt::Key_P, 760);
  EXPECT_TRUE(held->repeated(Qt::Key_P));
  send(QEvent::KeyRelease, Qt::Key_P, 800);
  send(QEvent::ShortcutOverride, Qt::Key_P, 950);  // let go and pressed again
  EXPECT_FALSE(held->repeated(Qt::Key_P));
}

TEST_F(HeldKeys, QtsOwnMarkCountsAndOtherKeysAreNotWatched) {
  send(QEvent::KeyPress, Qt::Key_P, 100);
  send(QEvent::KeyRelease, Qt::Key_P, 140, true);
  send(QEvent::KeyPress, Qt::Key_P, 140, true);
  EXPECT_TRUE(held->repeated(Qt::Key_P));
  send(QEvent::KeyRelease, Qt::Key_Space, 200);
  send(QEvent::KeyPress, Qt::Key_Space, 200);
  EXPECT_FALSE(held->repeated(Qt::Key_Space));
}

// Events made without a time all carry 0: each press is a new one.
TEST_F(HeldKeys, EventsWithoutATimeAreNewPresses) {
  send(QEvent::KeyRelease, Qt::Key_P, 0);
  send(QEvent::ShortcutOverride, Qt::Key_P, 0);
  EXPECT_FALSE(held->repeated(Qt::Key_P));
}

}  // namespace
