#include "replays/replay_insert.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <system_error>

#include "core/game_state.h"
#include "records/safe_file.h"
#include "replays/replay_store.h"
#include "replays/script_words.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNoteHeader = "reppora pending 1";
constexpr std::string_view kReplayLine = "replay";

using FileId = std::optional<uint64_t>;

// What a file holds, told apart from what another holds (FNV-1a); none
// for a file that cannot be read as a replay. Hashed a block at a time, as
// read: the file of a long game is never held whole.
FileId fileId(const fs::path& path) {
  uint64_t hash = 14695981039346656037ULL;
  const std::string error = readRegularFileInBlocks(path, kMaxReplayBytes, [&](std::string_view block) {
    for (unsigned char c : block) {
      hash ^= c;
      hash *= 1099511628211ULL;
    }
    return true;
  });
  if (!error.empty()) return std::nullopt;
  return hash;
}

// The note: the new replay at rank of the top ten, and for each rank below
// it the file that must end up there, the one of the rank above it.
struct PendingInsert {
  int rank = 0;
  std::array<int16_t, kRanks> scores{};
  std::array<std::string, kRanks> names;
  std::array<FileId, kRanks> wanted;
  std::string replay;
};

// A name stays on its line, as in a replay.
std::string oneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\r' || c == '\n') ? std::string("？") : std::string(1, c);
  return out;
}

PendingInsert plan(const fs::path& folder, int rank, const Replay& replay, const GameState& table) {
  PendingInsert p;
  p.rank = rank;
  for (int i = 0; i < kRanks; ++i) {
    p.scores[i] = table.hiScore[i];
    p.names[i] = oneLine(table.hiName[i]);
  }
  for (int i = rank + 1; i < kRanks; ++i) p.wanted[i] = fileId(replayPath(folder, i - 1));
  p.replay = formatReplay(replay);
  return p;
}

std::string formatNote(const PendingInsert& p) {
  std::string text = std::string(kNoteHeader) + "\nrank " + std::to_string(p.rank) + "\n";
  for (int i = 0; i < kRanks; ++i) text += "table " + std::to_string(p.scores[i]) + " " + p.names[i] + "\n";
  for (int i = p.rank + 1; i < kRanks; ++i) {
    char id[32] = "none";
    if (p.wanted[i]) std::snprintf(id, sizeof id, "%016" PRIx64, *p.wanted[i]);
    text += "want " + std::to_string(i) + " " + id + "\n";
  }
  return text + std::string(kReplayLine) + "\n" + p.replay;
}

// The number after `word` on the line, when the line is that.
std::optional<long> numberLine(std::string_view& text, std::string_view word, std::string_view& rest) {
  rest = nextLine(text);
  if (nextWord(rest) != word) return std::nullopt;
  return parseNumber(nextWord(rest));
}

std::optional<PendingInsert> parseNote(std::string_view text) {
  PendingInsert p;
  std::string_view rest;
  if (nextLine(text) != kNoteHeader) return std::nullopt;
  auto rank = numberLine(text, "rank", rest);
  if (!rank || *rank < 0 || *rank >= kRanks) return std::nullopt;
  p.rank = static_cast<int>(*rank);
  for (int i = 0; i < kRanks; ++i) {
    auto score = numberLine(text, "table", rest);
    if (!score || *score < INT16_MIN || *score > INT16_MAX) return std::nullopt;
    p.scores[i] = static_cast<int16_t>(*score);
    p.names[i] = rest;
  }
  for (int i = p.rank + 1; i < kRanks; ++i) {
    auto at = numberLine(text, "want", rest);
    if (!at || *at != i) return std::nullopt;
    std::string id(nextWord(rest));
    if (id == "none") continue;
    uint64_t value = 0;
    if (id.size() != 16 || std::sscanf(id.c_str(), "%" SCNx64, &value) != 1) return std::nullopt;
    p.wanted[i] = value;
  }
  if (nextLine(text) != kReplayLine) return std::nullopt;
  p.replay = text;
  return p;
}

bool tableMatches(const PendingInsert& p, const GameState& table) {
  for (int i = 0; i < kRanks; ++i) {
    if (p.scores[i] != table.hiScore[i] || !sameEntryName(p.names[i], table.hiName[i])) return false;
  }
  return true;
}

// From the tenth rank up, each rank's file becomes the one it must hold: it
// may hold it already, the rank above may still hold it, or it is lost and
// the rank has none. So the moves may stop anywhere and run again.
std::string moveDown(const fs::path& folder, const PendingInsert& p, const AfterStep& afterStep, bool& stopped) {
  for (int i = kRanks - 1; i > p.rank; --i) {
    const fs::path at = replayPath(folder, i);
    const fs::path above = replayPath(folder, i - 1);
    std::error_code error;
    if (p.wanted[i] && fileId(at) == p.wanted[i]) continue;
    if (p.wanted[i] && fileId(above) == p.wanted[i]) {
      fs::rename(above, at, error);
    } else if (!fs::remove(at, error) && !error) {
      continue;
    }
    if (error) return "cannot move " + above.string() + ": " + error.message();
    if (!afterStep()) {
      stopped = true;
      return "";
    }
  }
  return "";
}

// What lies at the names of the ranks that change and is no regular file
// is not the game's: then nothing moves.
std::string foreignAtRanks(const fs::path& folder, int rank) {
  for (int i = rank; i < kRanks; ++i) {
    if (std::string why = notRegularFile(replayPath(folder, i)); !why.empty()) return why;
  }
  return "";
}

std::string carryOut(const fs::path& folder, const PendingInsert& p, const AfterStep& afterStep) {
  if (std::string why = foreignAtRanks(folder, p.rank); !why.empty()) return why;
  bool stopped = false;
  std::string error = moveDown(folder, p, afterStep, stopped);
  if (!error.empty() || stopped) return error;
  FileWrite written = replaceFile(replayPath(folder, p.rank), p.replay, kPrivateFileMode);
  if (!written.ok()) return written.error;
  if (!afterStep()) return "";
  std::error_code ignored;
  fs::remove(pendingInsertPath(folder), ignored);
  return "";
}

}  // namespace

fs::path pendingInsertPath(const fs::path& folder) { return folder / "pending.txt"; }

// Without a note (a full disk) the files still move after a save, only not
// safely against a kill.
std::string storeEntryReplay(const fs::path& folder, int rank, const Replay& replay, const GameState& table,
                             const std::function<bool()>& saveTable, const AfterStep& afterStep) {
  std::string refused = makePrivateFolders(folder);
  if (refused.empty()) refused = foreignAtRanks(folder, rank);
  if (!refused.empty()) {
    saveTable();
    return refused;
  }
  const PendingInsert p = plan(folder, rank, replay, table);
  const FileWrite note = replaceFile(pendingInsertPath(folder), formatNote(p), kPrivateFileMode);
  if (note.ok() && !afterStep()) return "";
  std::error_code error;
  if (!saveTable()) {
    fs::remove(pendingInsertPath(folder), error);
    return "";
  }
  if (!afterStep()) return "";
  std::string moved = carryOut(folder, p, afterStep);
  return note.ok() ? moved : note.error;
}

std::string settlePendingInsert(const fs::path& folder, const GameState& table, const AfterStep& afterStep) {
  const fs::path path = pendingInsertPath(folder);
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return "";
  FileRead read = readRegularFile(path, kMaxPendingInsertBytes);
  std::optional<PendingInsert> p = read.ok() ? parseNote(read.bytes) : std::nullopt;
  if (!p || !tableMatches(*p, table)) {
    fs::remove(path, error);
    return "";
  }
  return carryOut(folder, *p, afterStep);
}
