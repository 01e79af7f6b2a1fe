#include "replays/replay_index.h"

#include <sys/stat.h>

#include "core/game_state.h"

namespace fs = std::filesystem;

ReplayIndex::ReplayIndex(fs::path folder, Reader reader) : folder_(std::move(folder)), reader_(std::move(reader)) {}

ReplayIndex::~ReplayIndex() {
  if (reading_.valid()) reading_.wait();
}

bool ReplayIndex::Stamp::operator==(const Stamp& o) const {
  return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
         modified.tv_nsec == o.modified.tv_nsec;
}

bool ReplayIndex::stampOf(const fs::path& path, Stamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  stamp = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
  return true;
}

void ReplayIndex::readAll() {
  if (reading_.valid()) return;
  reading_ = std::async(std::launch::async, [folder = folder_, reader = reader_] { return readFolder(folder, reader); });
}

ReplayIndex::Known ReplayIndex::readFolder(const fs::path& folder, const Reader& reader) {
  Known known;
  for (int rank = 0; rank < kRanks; ++rank) readFile(replayPath(folder, rank), reader, known);
  return known;
}

// A file that changes while it is read is not kept: what was read may be
// neither its old nor its new contents.
bool ReplayIndex::readFile(const fs::path& path, const Reader& reader, Known& into) {
  Stamp before, after;
  if (!stampOf(path, before)) return false;
  ReplayLoad load = reader(path);
  if (!stampOf(path, after) || !(after == before)) return false;
  into.push_back({before, {load.ok(), load.replay.score, std::move(load.replay.name)}});
  return true;
}

// The reading started at start-up is waited for only when the menu opens
// before it is done.
void ReplayIndex::collect() {
  if (!reading_.valid()) return;
  for (auto& [stamp, facts] : reading_.get()) keep(stamp, std::move(facts));
}

const ReplayIndex::Facts* ReplayIndex::find(const Stamp& stamp) const {
  for (const auto& [known, facts] : known_) {
    if (known == stamp) return &facts;
  }
  return nullptr;
}

// Files gone long ago would be kept for ever; a few times the ranks are
// more than the folder ever holds at once.
void ReplayIndex::keep(const Stamp& stamp, Facts facts) {
  constexpr size_t kMostKept = 4 * kRanks;
  for (auto& [known, kept] : known_) {
    if (known == stamp) {
      kept = std::move(facts);
      return;
    }
  }
  if (known_.size() >= kMostKept) known_.erase(known_.begin());
  known_.push_back({stamp, std::move(facts)});
}

bool ReplayIndex::holds(int rank, int score, const std::string& name) {
  if (rank < 0 || rank >= kRanks) return false;
  collect();
  const fs::path path = replayPath(folder_, rank);
  Stamp stamp;
  if (!stampOf(path, stamp)) return false;
  const Facts* facts = find(stamp);
  if (!facts) {
    Known read;
    if (!readFile(path, reader_, read)) return false;
    keep(read.front().first, std::move(read.front().second));
    facts = find(read.front().first);
  }
  return facts->sound && facts->score == score && sameEntryName(facts->name, name);
}

void ReplayIndex::wrote(int rank, const Replay& replay) {
  collect();
  Stamp stamp;
  if (stampOf(replayPath(folder_, rank), stamp)) keep(stamp, {true, replay.score, replay.name});
}
