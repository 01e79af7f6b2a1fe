#pragma once
// A new top-ten entry's replay goes in with the data file's save, so that a
// kill at any moment leaves each rank with its own entry's replay or none.
// The data file keeps only a score and a name per entry, so two entries may
// look alike and a replay left at the wrong rank could pass for its
// neighbour's. Instead, before the data file is saved, a pending note in the
// replays' folder holds the new replay, the top ten it belongs to and what
// each moved rank's file must be; the files move only after the save. A note
// found later is carried out when the data file holds its top ten (the save
// was made; every step checks what is already done) and dropped otherwise
// (the save was not made, so no file has moved yet).

#include <filesystem>
#include <functional>
#include <string>

#include "replays/replay_file.h"
#include "replays/replay_store.h"

struct GameState;

// Called after each step that changes a file; returning false stops the
// sequence there, as a kill would. The game always goes on.
using AfterStep = std::function<bool()>;

// The replay, and the top ten and the moves before it.
inline constexpr long kMaxPendingInsertBytes = kMaxReplayBytes + 4096;

// The note's name in the replays' folder.
std::filesystem::path pendingInsertPath(const std::filesystem::path& folder);

// The new entry's replay at rank of `table`, the top ten with the entry in
// place: writes the note, saves the data file through saveTable, which
// returns whether the save was made, and moves the files. Returns an error
// text, or "" when all went well or the save failed (the files then stay
// as they were).
std::string storeEntryReplay(const std::filesystem::path& folder, int rank, const Replay& replay,
                             const GameState& table, const std::function<bool()>& saveTable,
                             const AfterStep& afterStep = [] { return true; });

// A note left by a run that ended before it was carried out: carried out
// when `table`, the top ten read from the data file, is the note's, else
// dropped. Returns an error text, or "".
std::string settlePendingInsert(const std::filesystem::path& folder, const GameState& table,
                                const AfterStep& afterStep = [] { return true; });
