#pragma once
// All of reppora.ini, read and written in one place. The file keeps the INI
// form that Qt's QSettings reads and writes: [group] lines, each followed by
// its key=value lines, values quoted and escaped as QSettings does. Saving
// changes only the lines of the keys it sets (a new key joins its group, a
// new group goes at the end); every other line, comments, other groups and
// keys, stays as it was.
//
// The file is treated like the game's other files: only a regular file is
// read, opened without blocking and never beyond kMaxSettingsBytes; it is
// replaced through a synced temporary file, and only when its text changes.
// No lock is taken or waited for: two games that save at once each leave a
// whole file, the later one's. A file that is there but cannot be read (not
// a regular file, too large, unreadable) is never written: the settings then
// last for this run only. Each failure is reported through `report`, the
// first one only, so that a player is told once.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The game's own file with every key set is under 1 KB; a file 64 times that
// leaves room for any comments a player adds, while reading it at the start
// costs nothing measurable. A larger file is not one the game wrote.
inline constexpr long kMaxSettingsBytes = 64L << 10;

class SettingsFile {
 public:
  using Report = std::function<void(const std::string& why)>;

  // Reads the file; a missing file is an empty one.
  SettingsFile(std::filesystem::path path, Report report);

  const std::filesystem::path& path() const { return path_; }

  // The value as QSettings would give it as a string: nullopt when the key is
  // missing, "" for a list of several values.
  std::optional<std::string> value(std::string_view group, std::string_view key) const;
  // Every key of the group that has a value.
  std::map<std::string, std::string> values(std::string_view group) const;

  // Sets the keys of a group, on the file as it is now on disk, and writes
  // it when its text changes. False when the values could not be kept.
  bool set(std::string_view group, const std::map<std::string, std::string>& values);

 private:
  // The file's text; false (with the failure reported) when it is there
  // but cannot be read.
  bool read(std::string& text);
  void fail(const std::string& why);

  std::filesystem::path path_;
  Report report_;
  bool reported_ = false;
  std::string text_;
};
