/*
 * Reads and replaces files through POSIX descriptors, so a reader's type and size checks hold for
 * the file it has open, not just for the name. Both readers get their descriptor from
 * openRegularFile. replaceFile depends on its order: check the path, create the temporary, write
 * and sync it, close it, rename it, sync the folder.
 */
#include "records/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fs = std::filesystem;

namespace {

std::string failure(const fs::path& path, const char* what, int error) {
  return path.string() + ": " + what + ": " + std::strerror(error);
}

std::string failure(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

std::string tooLarge(long maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

// write may take fewer bytes than offered, so the remainder is offered again until none is left.
// On false, errno still tells why.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A new file that cannot have existed: a link or file planted at the name is
// never followed or reused. A leftover under the usual name that can be
// removed is; one that cannot (a folder) is passed by for a name of its own.
int createTemporary(const fs::path& path, fs::path& temp) {
  temp = path;
  temp += ".tmp";
  ::unlink(temp.c_str());
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), flags, 0666);
  // Only a name already taken leads to another try: for top.dat in process 42, top.dat.tmp comes
  // first, then top.dat.tmp.42.1 up to top.dat.tmp.42.100.
  for (int n = 1; fd < 0 && errno == EEXIST && n <= 100; ++n) {
    temp = path;
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(n);
    fd = ::open(temp.c_str(), flags, 0666);
  }
  return fd;
}

// A rename changes the folder, which needs its own fsync to outlast a crash. Failures are passed
// over, as the new file is already in place by then.
void syncFolder(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeSynced(int fd, std::string_view bytes) { return writeAll(fd, bytes) && ::fsync(fd) == 0; }

int openRegularFile(const fs::path& path, long maxBytes, std::string& why) {
  // O_NONBLOCK keeps the open of a FIFO without a writer from waiting. It is cleared again before
  // the descriptor goes to the caller, who must close it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (fd < 0) {
    // A socket cannot be opened at all.
    const int error = errno;
    why = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? "not a regular file" : failure("cannot open", error);
    return -1;
  }
  if (::fstat(fd, &st) != 0) {
    why = failure("cannot read", errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
  } else if (st.st_size > maxBytes) {
    why = tooLarge(maxBytes);
  } else {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
  }
  ::close(fd);
  return -1;
}

std::string readRegularFileInBlocks(const fs::path& path, long maxBytes, const BlockTaker& take) {
  std::string error;
  int fd = openRegularFile(path, maxBytes, error);
  if (fd < 0) return error;
  char buffer[kReadBlockBytes];
  long total = 0;
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = failure("cannot read", errno);
      break;
    }
    if (got == 0) break;
    total += got;
    // A file that grew after it was opened is held to the limit all the same.
    if (total > maxBytes) {
      error = tooLarge(maxBytes);
      break;
    }
    // Reached only while total is within the limit, so take never sees a byte beyond it. Stopping
    // early leaves error empty, which counts as success.
    if (!take(std::string_view(buffer, static_cast<size_t>(got)))) break;
  }
  ::close(fd);
  return error;
}

FileRead readRegularFile(const fs::path& path, long maxBytes) {
  FileRead result;
  result.error = readRegularFileInBlocks(path, maxBytes, [&](std::string_view block) {
    result.bytes.append(block);
    return true;
  });
  if (!result.ok()) result.bytes.clear();
  return result;
}

FileWrite replaceFile(const fs::path& path, std::string_view bytes, std::optional<mode_t> mode) {
  FileWrite result;
  result.error = notRegularFile(path);
  if (!result.ok()) return result;
  fs::path temp;
  int fd = createTemporary(path, temp);
  if (fd < 0) {
    result.createErrno = errno;
    result.error = failure(temp, "cannot write", errno);
    return result;
  }
  // The mode is set before the first byte goes in, so the contents never lie under wider
  // permissions than asked for.
  if ((mode && ::fchmod(fd, *mode) != 0) || !writeSynced(fd, bytes)) result.error = failure(temp, "cannot write", errno);
  // close runs even after a failed write, but its error is recorded only if nothing failed
  // earlier.
  if (::close(fd) != 0 && result.ok()) result.error = failure(temp, "cannot write", errno);
  if (result.ok() && std::rename(temp.c_str(), path.c_str()) != 0) result.error = failure(path, "cannot write", errno);
  if (!result.ok()) {
    ::unlink(temp.c_str());
    return result;
  }
  syncFolder(path);
  return result;
}

std::string notRegularFile(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  return path.string() + ": not a regular file, left as it is";
}

mode_t fileMode(const fs::path& path) {
  struct stat st {};
  // The mask drops the file type bits: 0100644 becomes 0644.
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  return kPrivateFileMode;
}

fs::path linkTarget(const fs::path& path) {
  std::error_code ec;
  // A rename onto a link would replace the link itself, so the path behind it is returned.
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  fs::path target = fs::weakly_canonical(path, ec);
  return ec ? path : target;
}

std::string makePrivateFolders(const fs::path& folder) {
  std::error_code ec;
  if (folder.empty() || fs::is_directory(folder, ec)) return {};
  // Parents come first: for a/b/c with only a present, b is made, then c. EEXIST passes, since
  // another process may have made the folder after the check.
  if (std::string why = makePrivateFolders(folder.parent_path()); !why.empty()) return why;
  if (::mkdir(folder.c_str(), kPrivateFolderMode) == 0 || errno == EEXIST) return {};
  return failure(folder, "cannot create", errno);
}
