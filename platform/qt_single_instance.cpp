#include "platform/qt_single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr char kRaise[] = "raise\n";

// $XDG_RUNTIME_DIR when it is the user's own and no one else's to enter.
std::string privateRuntimeFolder() {
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  if (!dir || dir[0] != '/') return "";
  struct stat st {};
  if (::stat(dir, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) return "";
  return dir;
}

std::string channelFor(const struct stat& folder) {
  const std::string runtime = privateRuntimeFolder();
  if (runtime.empty()) return "";
  char name[64];
  std::snprintf(name, sizeof name, "/reppora-%llx-%llx.sock", static_cast<unsigned long long>(folder.st_dev),
                static_cast<unsigned long long>(folder.st_ino));
  std::string path = runtime + name;
  if (path.size() >= sizeof(sockaddr_un::sun_path)) return "";
  return path;
}

}  // namespace

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

bool SingleInstance::acquire(const QString& dataDir) {
  const QByteArray path = QFile::encodeName(dataDir);
  const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  struct stat st {};
  if (::fstat(fd, &st) == 0) channel_ = channelFor(st);
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    fd_ = fd;
    return true;
  }
  const bool heldElsewhere = errno == EWOULDBLOCK;
  ::close(fd);
  return !heldElsewhere;
}

void SingleInstance::askToRaise() const {
  if (channel_.empty()) return;
  const int sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (sock < 0) return;
  sockaddr_un address {};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, channel_.c_str(), channel_.size() + 1);
  if (::connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    (void)!::send(sock, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL);
  ::close(sock);
}

// The lock is held, so a socket left at the name by a copy that was killed
// is no one's and is replaced.
void SingleInstance::listenForRaise(QObject* parent, std::function<void()> raise, RaiseConnections limits) const {
  if (channel_.empty()) return;
  auto* server = new QLocalServer(parent);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  const QString name = QFile::decodeName(channel_.c_str());
  QLocalServer::removeServer(name);
  if (!server->listen(name)) {
    delete server;
    return;
  }
  auto open = std::make_shared<int>(0);
  QObject::connect(server, &QLocalServer::newConnection, server, [server, raise, open, limits] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      if (*open >= limits.most) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      ++*open;
      QObject::connect(socket, &QObject::destroyed, server, [open] { --*open; });
      QTimer::singleShot(limits.idleMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
      });
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, raise] {
        if (socket->readAll().contains(kRaise)) raise();
        socket->disconnectFromServer();
      });
    }
  });
}
