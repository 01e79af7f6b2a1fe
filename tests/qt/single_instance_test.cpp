#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/qt_single_instance.h"

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QString& value) : name_(name) {
    const char* old = std::getenv(name);
    if (old) old_ = old;
    had_ = old != nullptr;
    setenv(name, value.toLocal8Bit().constData(), 1);
  }
  ~ScopedEnv() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// However the folder is reached, through a link, another spelling or with
// another temporary folder, it is the same game; the folder may be
// read-only, and nothing is made in the temporary folder.
TEST(SingleInstance, TheLockIsTheFolderHoweverItIsReached) {
  QTemporaryDir dir, temp;
  ASSERT_TRUE(dir.isValid() && temp.isValid());
  const QString data = dir.filePath("data");
  ASSERT_TRUE(QDir().mkdir(data));
  ASSERT_TRUE(QFile::link(data, dir.filePath("link")));
  ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0555), 0);
  ScopedEnv tmpdir("TMPDIR", temp.path());
  auto first = std::make_unique<SingleInstance>();
  EXPECT_TRUE(first->acquire(data));
  for (const QString& other : {data, data + "/./", dir.filePath("link"), dir.filePath("link/")}) {
    SingleInstance second;
    EXPECT_FALSE(second.acquire(other)) << other.toStdString();
  }
  SingleInstance elsewhere;
  EXPECT_TRUE(elsewhere.acquire(dir.path()));
  first.reset();
  SingleInstance third;
  EXPECT_TRUE(third.acquire(dir.filePath("link")));
  EXPECT_TRUE(QDir(temp.path()).isEmpty());
  ::chmod(QFile::encodeName(data).constData(), 0755);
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
}

// A later copy, in a process of its own, has the running one raise its
// window, also where a killed copy left its socket behind. The channel lies
// in the private runtime folder; without one there is none.
TEST(SingleInstance, ALaterCopyAsksTheRunningOneToRaise) {
  QTemporaryDir dir, runtime;
  ASSERT_TRUE(dir.isValid() && runtime.isValid());
  ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
  ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.path());
  SingleInstance first;
  ASSERT_TRUE(first.acquire(dir.path()));
  ASSERT_FALSE(first.channel().empty());
  EXPECT_TRUE(first.channel().starts_with(QFile::encodeName(runtime.path()).toStdString() + "/"));
  { QFile stale(QFile::decodeName(first.channel().c_str())); ASSERT_TRUE(stale.open(QIODevice::WriteOnly)); }
  QObject owner;
  int raised = 0;
  first.listenForRaise(&owner, [&raised] { ++raised; });
  pid_t child = fork();
  if (child == 0) {
    SingleInstance second;
    if (second.acquire(dir.path())) _exit(1);
    _exit(second.askToRaise() ? 0 : 2);
  }
  // The first copy answers from its event loop.
  int status = 0;
  ASSERT_TRUE(QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 20000));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no answer";
  EXPECT_TRUE(QTest::qWaitFor([&raised] { return raised == 1; }, 10000));

  ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0755), 0);
  SingleInstance shared;
  shared.acquire(dir.path());
  EXPECT_EQ(shared.channel(), "") << "a runtime folder that others may enter";
}

}  // namespace
