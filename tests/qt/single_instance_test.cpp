#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// A runtime folder 0700 of the test's own, as XDG_RUNTIME_DIR, for the
// life of the object.
class PrivateRuntime {
 public:
  explicit PrivateRuntime(const QString& path = {})
      : path_(path.isEmpty() ? temp_.path() : path), env_("XDG_RUNTIME_DIR", path_) {
    QDir().mkpath(path_);
    ::chmod(QFile::encodeName(path_).constData(), 0700);
  }
  const QString& path() const { return path_; }

 private:
  QTemporaryDir temp_;
  QString path_;
  ScopedEnv env_;
};

int connectTo(const std::string& channel) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address {};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, channel.c_str(), channel.size() + 1);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// True once the other end has closed the connection.
bool closedByPeer(int fd) {
  char c;
  const ssize_t n = ::recv(fd, &c, 1, MSG_DONTWAIT);
  return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

int openFiles() { return static_cast<int>(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System).size()); }

// Connections that say nothing are held only a few at a time, and each only
// for a short time; the running copy still raises for the next one that asks.
TEST(SingleInstance, IdleConnectionsAreFewAndShort) {
  for (const RaiseConnections limits : {RaiseConnections{.most = 4, .idleMs = 600000}, RaiseConnections{}}) {
    QTemporaryDir dir;
    PrivateRuntime runtime;
    SingleInstance first;
    ASSERT_TRUE(first.acquire(dir.path()));
    QObject owner;
    int raised = 0;
    first.listenForRaise(&owner, [&raised] { ++raised; }, limits);
    const int filesBefore = openFiles();
    std::vector<int> idle;
    for (int i = 0; i < 20; ++i) {
      idle.push_back(connectTo(first.channel()));
      ASSERT_GE(idle.back(), 0);
    }
    auto closed = [&idle] { return std::count_if(idle.begin(), idle.end(), closedByPeer); };
    if (limits.idleMs > 10000) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return closed() >= 16; }, 10000)) << closed() << " of 20 closed";
      EXPECT_EQ(closed(), 16) << "held beyond the most";
    } else {
      EXPECT_TRUE(QTest::qWaitFor([&] { return closed() == 20; }, 10000)) << closed() << " of 20 closed";
    }
    for (int fd : idle) ::close(fd);
    EXPECT_TRUE(QTest::qWaitFor([&] { return openFiles() == filesBefore; }, 10000)) << openFiles() << " open files";

    const int asking = connectTo(first.channel());
    ASSERT_GE(asking, 0);
    ASSERT_EQ(::send(asking, "raise\n", 6, MSG_NOSIGNAL), 6);
    EXPECT_TRUE(QTest::qWaitFor([&raised] { return raised == 1; }, 10000)) << limits.idleMs;
    ::close(asking);
  }
}

// A copy killed while it listened leaves its socket at the name; the next
// copy that holds the lock listens there all the same.
TEST(SingleInstance, ASocketLeftByAKilledCopyIsReplaced) {
  QTemporaryDir dir;
  PrivateRuntime runtime;
  std::string channel;
  {
    SingleInstance probe;
    ASSERT_TRUE(probe.acquire(dir.path()));
    channel = probe.channel();
  }
  pid_t child = fork();
  if (child == 0) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, channel.c_str(), channel.size() + 1);
    _exit(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 1) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  struct stat st {};
  ASSERT_EQ(::lstat(channel.c_str(), &st), 0);
  ASSERT_TRUE(S_ISSOCK(st.st_mode));
  ASSERT_LT(connectTo(channel), 0) << "the left socket still answers";

  SingleInstance next;
  ASSERT_TRUE(next.acquire(dir.path()));
  QObject owner;
  int raised = 0;
  next.listenForRaise(&owner, [&raised] { ++raised; });
  pid_t asker = fork();
  if (asker == 0) {
    SingleInstance later;
    _exit(!later.acquire(dir.path()) && later.askToRaise() ? 0 : 1);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return waitpid(asker, &status, WNOHANG) == asker; }, 10000));
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the raise was not answered";
}

// The running copy's socket is for its user alone, whatever the mask of new
// files, and goes when the listener does.
TEST(SingleInstance, TheSocketIsTheUsersAloneAndGoesWithTheListener) {
  QTemporaryDir dir;
  PrivateRuntime runtime;
  SingleInstance first;
  ASSERT_TRUE(first.acquire(dir.path()));
  const mode_t mask = ::umask(0);
  auto owner = std::make_unique<QObject>();
  first.listenForRaise(owner.get(), [] {});
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::lstat(first.channel().c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << (st.st_mode & 0777);
  owner.reset();
  EXPECT_NE(::lstat(first.channel().c_str(), &st), 0) << "the socket stays behind";
  EXPECT_LT(connectTo(first.channel()), 0);
}

// A socket's name holds 107 bytes: a runtime folder so deep that the name
// would not fit gives no channel; one byte less and it fits.
TEST(SingleInstance, ARuntimeFolderTooLongForASocketNameGivesNoChannel) {
  QTemporaryDir dir, base;
  std::string name;
  {
    PrivateRuntime shortOne;
    SingleInstance probe;
    ASSERT_TRUE(probe.acquire(dir.path()));
    name = probe.channel().substr(QFile::encodeName(shortOne.path()).size());
  }
  const size_t limit = sizeof(sockaddr_un::sun_path) - 1;
  for (size_t length : {limit, limit + 1}) {
    std::string path = QFile::encodeName(base.path()).toStdString();
    const size_t want = length - name.size();
    ASSERT_LT(path.size() + 2, want);
    while (path.size() < want) path += "/" + std::string(std::min<size_t>(50, want - path.size() - 1), 'd');
    ASSERT_EQ(path.size() + name.size(), length);
    PrivateRuntime deep(QFile::decodeName(path.c_str()));
    SingleInstance instance;
    ASSERT_TRUE(instance.acquire(dir.path()));
    EXPECT_EQ(instance.channel(), length == limit ? path + name : "") << length;
  }
}

}  // namespace
