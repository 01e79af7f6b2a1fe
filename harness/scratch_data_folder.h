#pragma once
// A demo run plays on a copy of the player's records: a temporary folder
// holding the data file and the replays of the data folder (the installed
// default data file when the player has none yet), removed again when the
// run ends, also by SIGTERM, SIGHUP or SIGINT. So a demo whose score enters
// the top ten leaves the player's own top ten and replays as they were.
//
// Only what the game reads is copied, and only as it would read it: regular
// files within its readers' limits; anything else is left out, as the game
// would pass it by. Each copy is named after the process that made it
// (reppora-demo-PID-XXXXXX), so that a copy left by a run that was killed
// is removed by the next one: only a folder of this user's whose process is
// gone.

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
