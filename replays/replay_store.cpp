#include "replays/replay_store.h"

#include <cstdio>

#include "core/game_state.h"
#include "records/safe_file.h"
#include "records/shift_jis.h"

namespace fs = std::filesystem;

namespace {

// The data file keeps names in Shift_JIS, which turns the characters it
// cannot hold into "？"; a name read back from it still names the entry.
bool sameName(const std::string& replayName, const std::string& entryName) {
  if (replayName == entryName) return true;
  ShiftJis sjis;
  return sjis.ok() && sjis.decode(sjis.encode(replayName)) == entryName;
}

}  // namespace

fs::path replayFolder(const fs::path& dataFile) { return dataFile.parent_path() / "replays"; }

fs::path replayPath(const fs::path& folder, int rank) {
  char name[16];
  std::snprintf(name, sizeof name, "%02d.txt", rank + 1);
  return folder / name;
}

ReplayLoad readReplayFile(const fs::path& path) {
  ReplayLoad load;
  FileRead file = readRegularFile(path, kMaxReplayBytes);
  if (!file.ok()) {
    load.error = file.error;
    return load;
  }
  ReplayParseResult parsed = parseReplay(file.bytes);
  load.error = parsed.error;
  load.replay = std::move(parsed.replay);
  return load;
}

std::optional<Replay> entryReplay(const fs::path& folder, int rank, const GameState& s) {
  if (rank < 0 || rank >= kRanks) return std::nullopt;
  ReplayLoad load = readReplayFile(replayPath(folder, rank));
  if (!load.ok()) return std::nullopt;
  if (load.replay.score != s.hiScore[rank] || !sameName(load.replay.name, s.hiName[rank])) return std::nullopt;
  return std::move(load.replay);
}

std::string insertReplay(const fs::path& folder, int rank, const Replay& replay) {
  if (std::string why = makePrivateFolders(folder); !why.empty()) return why;
  for (int i = rank; i < kRanks; ++i)
    if (std::string why = notRegularFile(replayPath(folder, i)); !why.empty()) return why;
  std::error_code ec;
  for (int i = kRanks - 1; i > rank; --i) {
    fs::path from = replayPath(folder, i - 1);
    fs::path to = replayPath(folder, i);
    if (fs::exists(from, ec)) {
      fs::rename(from, to, ec);
    } else {
      fs::remove(to, ec);
    }
    if (ec) return "cannot move " + from.string();
  }
  return replaceFile(replayPath(folder, rank), formatReplay(replay), kPrivateFileMode).error;
}
