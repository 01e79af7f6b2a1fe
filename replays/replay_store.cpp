#include "replays/replay_store.h"

#include <cstdio>

#include "core/game_state.h"
#include "records/safe_file.h"
#include "records/shift_jis.h"

namespace fs = std::filesystem;

// The data file keeps names in Shift_JIS, which turns the characters it
// cannot hold into "？"; a name read back from it still names the entry.
bool sameEntryName(const std::string& replayName, const std::string& entryName) {
  if (replayName == entryName) return true;
  ShiftJis sjis;
  return sjis.ok() && sjis.decode(sjis.encode(replayName)) == entryName;
}

fs::path replayFolder(const fs::path& dataFile) { return dataFile.parent_path() / "replays"; }

fs::path replayPath(const fs::path& folder, int rank) {
  char name[16];
  std::snprintf(name, sizeof name, "%02d.txt", rank + 1);
  return folder / name;
}

std::string writeReplayFile(const fs::path& path, const Replay& replay) {
  return replaceFile(path, formatReplay(replay), std::nullopt).error;
}

// Read a block at a time: a long game's file is never held whole beside
// what is read from it.
ReplayLoad readReplayFile(const fs::path& path, ReplayEvents events) {
  ReplayLoad load;
  ReplayReader reader(events);
  load.error = readRegularFileInBlocks(path, kMaxReplayBytes, [&](std::string_view block) { return reader.take(block); });
  if (!load.ok()) return load;
  ReplayParseResult parsed = reader.finish();
  load.error = parsed.error;
  load.replay = std::move(parsed.replay);
  return load;
}

ReplayLoad checkReplayFile(const fs::path& path) { return readReplayFile(path, ReplayEvents::CheckedOnly); }

std::optional<Replay> entryReplay(const fs::path& folder, int rank, const GameState& s) {
  if (rank < 0 || rank >= kRanks) return std::nullopt;
  ReplayLoad load = readReplayFile(replayPath(folder, rank));
  if (!load.ok()) return std::nullopt;
  if (load.replay.score != s.hiScore[rank] || !sameEntryName(load.replay.name, s.hiName[rank])) return std::nullopt;
  return std::move(load.replay);
}
