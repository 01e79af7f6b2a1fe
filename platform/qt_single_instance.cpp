/*
 * Keeps one copy of the game per data folder with a flock on the folder, and lets a later copy
 * reach the running one over a Unix socket. acquire() comes first: it takes the lock and also
 * records the folder's device and inode, from which the socket path is built. The other methods
 * depend on those values: a copy that was refused uses askToRaise() and holder(), while the one
 * holding the lock uses listenForRaise().
 */
#include "platform/qt_single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/sysmacros.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace {

constexpr auto kAnswerLimit = std::chrono::seconds(5);
constexpr auto kRetryPause = std::chrono::milliseconds(50);

using Clock = std::chrono::steady_clock;

// One connection's request and its answer, until the deadline.
enum class Asked { Answered, NoAnswer, NoListener };

// NoListener means that trying again may help, since nobody accepted the connection; NoAnswer
// means that somebody did but gave no valid reply, which askToRaise() takes as final.
Asked askOnce(const std::string& channel, Clock::time_point deadline) {
  const int sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (sock < 0) return Asked::NoListener;
  sockaddr_un address {};
  address.sun_family = AF_UNIX;
  // The extra byte copies the terminating NUL; it fits because channelFor() refuses any path that
  // would fill sun_path.
  std::memcpy(address.sun_path, channel.c_str(), channel.size() + 1);
  if (::connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(sock);
    return Asked::NoListener;
  }
  // Only a copy of this user counts.
  ucred peer {};
  socklen_t size = sizeof peer;
  std::string heard;
  const bool mine = ::getsockopt(sock, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
  const auto request = static_cast<ssize_t>(sizeof kRaiseRequest - 1);
  // MSG_NOSIGNAL turns a peer that has hung up into a failed send; without it SIGPIPE would by
  // default end this process.
  if (mine && ::send(sock, kRaiseRequest, sizeof kRaiseRequest - 1, MSG_NOSIGNAL) == request) {
    for (;;) {
      // Worked out anew each round, so an answer that arrives in pieces cannot stretch the wait
      // past the deadline.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd p {sock, POLLIN, 0};
      if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
      char buffer[64];
      const ssize_t got = ::recv(sock, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      heard.append(buffer, static_cast<size_t>(got));
      if (heard.find(kRaiseAnswer) != std::string::npos) break;
    }
  }
  ::close(sock);
  return heard.find(kRaiseAnswer) != std::string::npos ? Asked::Answered : Asked::NoAnswer;
}

// The first number of a "Name:" line of /proc/PID/status.
std::string statusNumber(const std::string& pid, const std::string& name) {
  std::ifstream status("/proc/" + pid + "/status");
  std::string key, value;
  while (status >> key >> value) {
    if (key == name) return value;
    // Drops the rest of the line, with key as scratch space: of "Uid: 1000 1000 1000 1000" only
    // the first number, the real uid, is looked at.
    std::getline(status, key);
  }
  return "";
}

// $XDG_RUNTIME_DIR when it is the user's own and no one else's to enter.
std::string privateRuntimeFolder() {
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  if (!dir || dir[0] != '/') return "";
  struct stat st {};
  // The mask covers all group and other bits: mode 0700 leaves 0 and passes, 0750 leaves 050 and
  // is refused.
  if (::stat(dir, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) return "";
  return dir;
}

std::string channelFor(const struct stat& folder) {
  const std::string runtime = privateRuntimeFolder();
  if (runtime.empty()) return "";
  char name[64];
  // Device 0x801 and inode 0x1f give "/reppora-801-1f.sock", so every path to the same folder
  // leads to the same socket.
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
  if (::fstat(fd, &st) == 0) {
    // Set before the lock is tried, because the copy that fails to get it needs these values too.
    channel_ = channelFor(st);
    folderDevice_ = st.st_dev;
    folderInode_ = st.st_ino;
  }
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    // The lock lasts as long as this descriptor is open, so it is kept until the destructor.
    fd_ = fd;
    return true;
  }
  // Read before close(), which may change errno. Any other failure, such as a file system without
  // locks, lets the game start.
  const bool heldElsewhere = errno == EWOULDBLOCK;
  ::close(fd);
  return !heldElsewhere;
}

// A copy that holds the lock but is still starting has no listener yet, so
// the connection is tried again until the deadline.
bool SingleInstance::askToRaise() const {
  if (channel_.empty()) return false;
  const Clock::time_point deadline = Clock::now() + kAnswerLimit;
  for (;;) {
    const Asked asked = askOnce(channel_, deadline);
    if (asked != Asked::NoListener) return asked == Asked::Answered;
    if (Clock::now() + kRetryPause >= deadline) return false;
    std::this_thread::sleep_for(kRetryPause);
  }
}

// The kernel lists each flock(2) lock in /proc/locks with its holder's pid
// and the locked file as major:minor:inode, the numbers of the device in hex.
std::string SingleInstance::holder() const {
  char folder[64];
  // Device 8:1 with inode 42 becomes "08:01:42", to be compared as text with the file column.
  std::snprintf(folder, sizeof folder, "%02x:%02x:%llu", major(folderDevice_), minor(folderDevice_),
                static_cast<unsigned long long>(folderInode_));
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream words(line);
    std::string number, kind, advisory, access, pid, file;
    words >> number >> kind;
    if (kind == "->") words >> kind;  // a waiter
    words >> advisory >> access >> pid >> file;
    if (kind != "FLOCK" || file != folder) continue;
    std::ifstream comm("/proc/" + pid + "/comm");
    std::string name;
    std::getline(comm, name);
    const std::string uid = statusNumber(pid, "Uid:");
    std::string who = "process " + pid;
    if (!name.empty()) who += " (" + name + ")";
    if (!uid.empty()) who += " of uid " + uid;
    return who;
  }
  return "";
}

void SingleInstance::listenForRaise(QObject* parent, std::function<void()> raise, RaiseConnections limits) const {
  RaiseListener::listen(channel_, parent, std::move(raise), limits);
}
