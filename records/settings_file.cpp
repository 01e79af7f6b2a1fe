/*
 * Answers lookups from a copy of the file's text held in memory, while each save starts from a
 * fresh read of the disk, so that lines changed there since the start are kept.
 */
#include "records/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "records/ini_text.h"
#include "records/safe_file.h"

namespace fs = std::filesystem;

SettingsFile::SettingsFile(fs::path path, Report report) : path_(std::move(path)), report_(std::move(report)) {
  read(text_);
}

std::optional<std::string> SettingsFile::value(std::string_view group, std::string_view key) const {
  return iniValue(text_, group, key);
}

std::map<std::string, std::string> SettingsFile::values(std::string_view group) const {
  return iniGroup(text_, group);
}

bool SettingsFile::set(std::string_view group, const std::map<std::string, std::string>& values) {
  std::string onDisk;
  const bool readable = read(onDisk);
  const std::string text = withIniValues(readable ? onDisk : text_, group, values);
  // The copy is updated before anything can fail, so lookups give the new values for this run even
  // when nothing is written.
  text_ = text;
  if (!readable) return false;
  if (text == onDisk) return true;
  std::string why = makePrivateFolders(path_.parent_path());
  if (why.empty()) why = replaceFile(linkTarget(path_), text, fileMode(path_)).error;
  if (why.empty()) return true;
  fail(why);
  return false;
}

bool SettingsFile::read(std::string& text) {
  text.clear();
  FileRead file = readRegularFile(path_, kMaxSettingsBytes);
  if (file.ok()) {
    text = std::move(file.bytes);
    return true;
  }
  struct stat st {};
  // Only a file that does not exist counts as empty and readable; any other failure must return
  // false, or set would write over it.
  if (::stat(path_.c_str(), &st) != 0 && errno == ENOENT) return true;
  fail(path_.string() + ": " + file.error);
  return false;
}

void SettingsFile::fail(const std::string& why) {
  if (reported_ || !report_) return;
  reported_ = true;
  report_(why);
}
