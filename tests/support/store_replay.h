#pragma once
// A new entry's replay stored as the game stores it, with a top ten that
// holds the entry at its rank and a data file save that always succeeds.

#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "replays/replay_insert.h"

inline std::string insertReplay(const std::filesystem::path& folder, int rank, const Replay& replay) {
  GameState table;
  table.hiScore[rank] = replay.score;
  table.hiName[rank] = replay.name;
  return storeEntryReplay(folder, rank, replay, table, [] { return true; });
}
