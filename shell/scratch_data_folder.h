#pragma once
// A demo run plays on a copy of the player's records: a temporary folder
// holding the data file and replays/ of the data folder (the installed
// default data file when the player has none yet), removed again when the
// run ends. So a demo whose score enters the top ten leaves the player's own
// top ten and replays as they were.

#include <filesystem>
#include <string>

#include "records/game_folders.h"

class ScratchDataFolder {
 public:
  ScratchDataFolder() = default;
  ~ScratchDataFolder();
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

  // Makes the copy under the temporary folder ($TMPDIR, else /tmp). Returns
  // an empty text, or what failed.
  std::string make(const GameFolders& folders);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
