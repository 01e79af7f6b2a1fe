/*
 * Builds a private copy of the data file and replays and deletes it again. make() first clears
 * folders whose process is gone, then creates its own, registers it with removeOnSignals and only
 * then fills it, so a signal during the copying already finds a folder to remove. Errors travel up
 * as texts, an empty one meaning success.
 */
#include "harness/scratch_data_folder.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <system_error>

#include "core/game_state.h"
#include "records/data_file.h"
#include "records/safe_file.h"
#include "replays/replay_insert.h"
#include "replays/replay_store.h"
#include "harness/removal_on_signals.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "reppora-demo-";

std::string failed(const std::string& what, const std::error_code& error) { return what + ": " + error.message(); }

// The process named in a copy's name, reppora-demo-PID-XXXXXX.
std::optional<pid_t> ownerOf(std::string_view name) {
  if (!name.starts_with(kPrefix)) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  pid_t pid = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  // The digits must be followed by a dash: "reppora-demo-412-a1B2c3" gives 412, while
  // "reppora-demo-412" gives none. Zero and negative numbers are refused because kill() would take
  // them for process groups.
  if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-') return std::nullopt;
  return pid;
}

// A folder of this user's, not a link, whose process is gone.
bool leftByADeadRun(const fs::path& path) {
  std::optional<pid_t> owner = ownerOf(path.filename().string());
  if (!owner) return false;
  struct stat st {};
  // lstat looks at a link itself, so a link to a folder is not taken for one.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  // Signal 0 is not delivered, it only tests for the process. Just ESRCH proves it gone; EPERM
  // means it runs under another user, and the folder stays.
  return ::kill(*owner, 0) != 0 && errno == ESRCH;
}

void removeDeadCopies(const fs::path& temp) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(temp, error)) {
    if (leftByADeadRun(entry.path())) fs::remove_all(entry.path(), error);
  }
}

// The file at from, when the game would read it, written at to.
std::string copyReadable(const fs::path& from, const fs::path& to, long maxBytes) {
  FileRead read = readRegularFile(from, maxBytes);
  // A file that cannot be read counts as success and is left out; only a failed write is reported.
  if (!read.ok()) return "";
  return replaceFile(to, read.bytes, std::nullopt).error;
}

std::string copyReplays(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directory(to, error);
  if (error) return failed("cannot create " + to.string(), error);
  for (int rank = 0; rank < kRanks; ++rank) {
    std::string why = copyReadable(replayPath(from, rank), replayPath(to, rank), kMaxReplayBytes);
    if (!why.empty()) return why;
  }
  return copyReadable(pendingInsertPath(from), pendingInsertPath(to), kMaxPendingInsertBytes);
}

}  // namespace

ScratchDataFolder::~ScratchDataFolder() {
  if (path_.empty()) return;
  // The handler is withdrawn before the deletion, so the two do not work on the same folder.
  removeOnSignals({});
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ScratchDataFolder::make(const GameFolders& folders) {
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  if (error) return failed("no temporary folder", error);
  removeDeadCopies(temp);
  // mkdtemp overwrites the six X in place, so pattern then holds the real name.
  std::string pattern = (temp / (std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return failed("cannot create " + pattern, std::error_code(errno, std::generic_category()));
  // Set before anything is copied, so the destructor removes the folder even when a later step
  // fails.
  path_ = pattern;
  removeOnSignals(path_);

  const fs::path name(kDataFileName);
  fs::path data = folders.data / name;
  // symlink_status does not follow links: a dangling link still counts as present, and the default
  // file does not replace it.
  if (!fs::exists(fs::symlink_status(data, error))) data = folders.resources / name;
  std::string why = copyReadable(data, path_ / name, kMaxDataFileBytes);
  if (!why.empty()) return why;
  return copyReplays(replayFolder(folders.data / name), replayFolder(path_ / name));
}
