#include "platform/qt_raise_listener.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace {

// One connection: read once it has something to say, or closed once it has
// said nothing for too long or when its listener goes.
class Connection : public QObject {
 public:
  Connection(int fd, QObject* parent, int idleMs, std::function<void(Connection&)> heard)
      : QObject(parent), fd_(fd), readable_(fd, QSocketNotifier::Read, this) {
    connect(&readable_, &QSocketNotifier::activated, this, [this, heard] { heard(*this); });
    QTimer::singleShot(idleMs, this, [this] { end(); });
  }
  ~Connection() override {
    readable_.setEnabled(false);
    ::close(fd_);
  }

  // Everything the other end has sent so far; nullopt when there is nothing
  // to read yet after all.
  std::optional<std::string> read() const {
    std::string text;
    char buffer[256];
    for (;;) {
      const ssize_t got = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (got > 0) {
        text.append(buffer, static_cast<size_t>(got));
        continue;
      }
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && text.empty()) return std::nullopt;
      return text;
    }
  }
  void answer(const char* text) const { (void)!::send(fd_, text, std::strlen(text), MSG_NOSIGNAL | MSG_DONTWAIT); }
  void end() {
    readable_.setEnabled(false);
    deleteLater();
  }

 private:
  int fd_;
  QSocketNotifier readable_;
};

}  // namespace

// The lock is held, so a socket left at the path by a copy that was killed
// is no one's and is replaced. The socket is the user's alone before anyone
// can connect.
RaiseListener* RaiseListener::listen(const std::string& path, QObject* parent, std::function<void()> raise,
                                     RaiseConnections limits) {
  sockaddr_un address {};
  if (path.empty() || path.size() >= sizeof address.sun_path) return nullptr;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return nullptr;
  ::unlink(path.c_str());
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(path.c_str(), S_IRWXU) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    return nullptr;
  }
  return new RaiseListener(fd, path, parent, std::move(raise), limits);
}

RaiseListener::RaiseListener(int fd, std::string path, QObject* parent, std::function<void()> raise,
                             RaiseConnections limits)
    : QObject(parent),
      fd_(fd),
      path_(std::move(path)),
      raise_(std::move(raise)),
      limits_(limits),
      incoming_(new QSocketNotifier(fd, QSocketNotifier::Read, this)) {
  connect(incoming_, &QSocketNotifier::activated, this, [this] { takeConnections(); });
}

RaiseListener::~RaiseListener() {
  incoming_->setEnabled(false);
  ::close(fd_);
  ::unlink(path_.c_str());
}

// Connections beyond the most are closed as they come.
void RaiseListener::takeConnections() {
  for (;;) {
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0 && errno == EINTR) continue;
    if (fd < 0) return;
    if (*open_ >= limits_.most) {
      ::close(fd);
      continue;
    }
    serve(fd);
  }
}

void RaiseListener::serve(int fd) {
  ++*open_;
  auto* connection = new Connection(fd, this, limits_.idleMs, [this](Connection& c) {
    const std::optional<std::string> heard = c.read();
    if (!heard) return;
    if (heard->find(kRaiseRequest) != std::string::npos) {
      raise_();
      c.answer(kRaiseAnswer);
    }
    c.end();
  });
  connect(connection, &QObject::destroyed, [open = open_] { --*open; });
}
