#pragma once
// The replays of the top ten: one file a rank in a replays/ folder beside
// the data file, 01.txt for the best to 10.txt for the tenth. A file counts
// only while it holds the score and name of its rank's entry, so a missing,
// damaged or stale file only means that the entry has no replay.

#include <filesystem>
#include <optional>
#include <string>

#include "replays/replay_file.h"

struct GameState;

// The folder beside the data file at dataFile.
std::filesystem::path replayFolder(const std::filesystem::path& dataFile);
// The file of rank 0 (the best) to 9.
std::filesystem::path replayPath(const std::filesystem::path& folder, int rank);

// The golden game's replay, a busy player's 6006 ticks (96 s), weighs 21 KB:
// a 60-minute game at that pace weighs under 1 MB. A file beyond this limit
// is no replay, and is refused before it is read.
inline constexpr long kMaxReplayBytes = 16L << 20;

struct ReplayLoad {
  Replay replay;
  std::string error;  // why the file could not be read, or the parser's "line N: ..."
  bool ok() const { return error.empty(); }
};
ReplayLoad readReplayFile(const std::filesystem::path& path, ReplayEvents events = ReplayEvents::Kept);
// The file read whole as a replay, without its events: whether it is sound,
// its score and its name.
ReplayLoad checkReplayFile(const std::filesystem::path& path);
// A replay saved to a file the player chose to share it: written whole
// through a temporary file, and only over a regular file or where nothing
// is. Returns an error text, or "" when the file is in place.
std::string writeReplayFile(const std::filesystem::path& path, const Replay& replay);

// True when a name kept with a replay is the entry's name as the data file
// gives it back.
bool sameEntryName(const std::string& replayName, const std::string& entryName);

// The replay of the entry at rank, when its file is sound and belongs to it.
std::optional<Replay> entryReplay(const std::filesystem::path& folder, int rank, const GameState& s);
