#include "harness/removal_on_signals.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Set before the handler goes in, read only by it.
char removalPath[4096];
struct sigaction previous[std::size(kSignals)];
bool installed[std::size(kSignals)];

// The entries of the folder open at fd removed, folders within it first.
// Entries go while the folder is read, so it is read from its start again
// until it holds nothing that can be removed.
void removeEntries(int fd, int depth) {
  alignas(dirent64) char buffer[4096];
  for (bool removed = true; removed;) {
    removed = false;
    if (::lseek(fd, 0, SEEK_SET) != 0) return;
    for (ssize_t n; (n = ::getdents64(fd, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
        at += entry->d_reclen;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (::unlinkat(fd, name, 0) == 0) {
          removed = true;
          continue;
        }
        if (errno != EISDIR || depth == 0) continue;
        const int sub = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) continue;
        removeEntries(sub, depth - 1);
        ::close(sub);
        removed = ::unlinkat(fd, name, AT_REMOVEDIR) == 0 || removed;
      }
    }
  }
}

void removeAndEnd(int signal) {
  const int fd = ::open(removalPath, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    removeEntries(fd, 4);
    ::close(fd);
    ::rmdir(removalPath);
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

void removeOnSignals(const std::filesystem::path& folder) {
  if (folder.empty()) {
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      if (installed[i]) ::sigaction(kSignals[i], &previous[i], nullptr);
      installed[i] = false;
    }
    return;
  }
  if (folder.native().size() >= sizeof removalPath) return;
  std::strcpy(removalPath, folder.c_str());
  struct sigaction handler {};
  handler.sa_handler = removeAndEnd;
  sigemptyset(&handler.sa_mask);
  for (int s : kSignals) sigaddset(&handler.sa_mask, s);
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], nullptr, &previous[i]);
    if (previous[i].sa_handler == SIG_IGN) continue;
    installed[i] = ::sigaction(kSignals[i], &handler, nullptr) == 0;
  }
}
