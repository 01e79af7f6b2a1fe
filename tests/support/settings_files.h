#pragma once
// Readings of one settings file, each kept for the test's life: a menu keeps
// the reading it was given, and a fresh one shows what is on disk now.

#include <filesystem>
#include <list>

#include "records/settings_file.h"

class SettingsFiles {
 public:
  explicit SettingsFiles(std::filesystem::path path) : path_(std::move(path)) {}
  SettingsFile& fresh() { return files_.emplace_back(path_, SettingsFile::Report{}); }

 private:
  std::filesystem::path path_;
  std::list<SettingsFile> files_;
};
