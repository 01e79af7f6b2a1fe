#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/qt_single_instance.h"

namespace {

void leave(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Whatever a copy that died left in the lock file, the next one starts; a
// copy that runs still keeps every other one out until it ends.
TEST(SingleInstance, LeftoversNeverBlockButARunningCopyDoes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString lock = SingleInstance::lockPath(dir.path());
  for (const QByteArray& leftover : {QByteArray(), QByteArray("garbage\n\x01\xff", 10), QByteArray("99999\nhost\n")}) {
    leave(lock, leftover);
    auto first = std::make_unique<SingleInstance>();
    EXPECT_TRUE(first->acquire(dir.path())) << leftover.toHex().toStdString();
    SingleInstance second;
    EXPECT_FALSE(second.acquire(dir.path()));
    first.reset();
    SingleInstance third;
    EXPECT_TRUE(third.acquire(dir.path()));
  }
  QFile::remove(lock);
}

// A holder killed without any clean-up gives the lock back all the same.
TEST(SingleInstance, AKilledHolderReleasesTheLock) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  if (child == 0) {
    SingleInstance held;
    char ok = held.acquire(dir.path()) ? 'y' : 'n';
    (void)!write(ready[1], &ok, 1);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, 'y');
  SingleInstance blocked;
  EXPECT_FALSE(blocked.acquire(dir.path()));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  SingleInstance after;
  EXPECT_TRUE(after.acquire(dir.path()));
  QFile::remove(SingleInstance::lockPath(dir.path()));
}

// The same folder under another spelling is the same game.
TEST(SingleInstance, TheKeyIsTheFolderNotItsSpelling) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_EQ(SingleInstance::lockPath(dir.path()), SingleInstance::lockPath(dir.path() + "/./"));
  EXPECT_NE(SingleInstance::lockPath(dir.path()), SingleInstance::lockPath(dir.path() + "/.."));
}

}  // namespace
