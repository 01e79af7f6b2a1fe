#pragma once
// Reading and replacing the game's own files without trusting what lies at
// their names: only a regular file is read, never a FIFO or device that would
// block or never end, and never more than a limit; a file is replaced through
// a new temporary file beside it that no link or leftover can redirect, made
// durable before and after the rename, so a crash leaves the old file or the
// new one whole.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Opens a regular file of at most maxBytes for reading, without blocking on
// the open. Returns the descriptor, or -1 with `why` set (without the path).
int openRegularFile(const std::filesystem::path& path, long maxBytes, std::string& why);

struct FileRead {
  std::string bytes;
  std::string error;  // "" when the file was read whole, else why not (without the path)
  bool ok() const { return error.empty(); }
};
FileRead readRegularFile(const std::filesystem::path& path, long maxBytes);

// The same file handed to `take` a block at a time, as read, so that a large
// file is never held whole; `take` returns false when it needs no more.
// Returns "" when the file was read to its end or `take` stopped it, else
// why not (without the path): a file found too large after some blocks were
// taken is refused all the same.
inline constexpr size_t kReadBlockBytes = 65536;
using BlockTaker = std::function<bool(std::string_view block)>;
std::string readRegularFileInBlocks(const std::filesystem::path& path, long maxBytes, const BlockTaker& take);

struct FileWrite {
  std::string error;   // "" when the new file is in place, else the path and why not
  int createErrno = 0; // why the temporary file could not be made, if it could not
  bool ok() const { return error.empty(); }
};
// Writes bytes to a temporary file in path's folder and renames it over
// path, when nothing is at path or a regular file (reached through links).
// Whatever else is there, a FIFO, a device, a socket or a folder, is not the
// game's: it stays exactly as it is, and the save fails. The new file gets
// `mode` when given, else the usual mode under the umask. A temporary file
// that failed is removed.
FileWrite replaceFile(const std::filesystem::path& path, std::string_view bytes, std::optional<mode_t> mode);

// "" when nothing is at path or a regular file (reached through links), else
// the path and why a save may not replace it.
std::string notRegularFile(const std::filesystem::path& path);

// The player's own files are theirs alone.
inline constexpr mode_t kPrivateFileMode = 0600;
inline constexpr mode_t kPrivateFolderMode = 0700;

// The mode a save keeps: the regular file's at path, else kPrivateFileMode.
mode_t fileMode(const std::filesystem::path& path);

// Where a save over path writes: a link's target, so that the link stays.
std::filesystem::path linkTarget(const std::filesystem::path& path);

// Creates the folder and each missing folder above it, kPrivateFolderMode
// each. Returns "" or what failed.
std::string makePrivateFolders(const std::filesystem::path& folder);

// Writes the bytes and waits until they are on the disk.
bool writeSynced(int fd, std::string_view bytes);
