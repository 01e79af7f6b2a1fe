#pragma once
// What each top-ten replay file is, known without parsing it again: the
// score and name of a sound replay, or that the file is none, kept by the
// file's identity (device, inode, size and modification time). The game
// learns it when it writes a replay, and by reading every rank's file once
// on a thread of its own at start-up; the files move down the ranks by
// renaming, which keeps their identity. A file that changed in any other
// way is read again when it is asked about.

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "replays/replay_store.h"

class ReplayIndex {
 public:
  using Reader = std::function<ReplayLoad(const std::filesystem::path&)>;

  explicit ReplayIndex(std::filesystem::path folder, Reader reader = checkReplayFile);
  ~ReplayIndex();
  ReplayIndex(const ReplayIndex&) = delete;
  ReplayIndex& operator=(const ReplayIndex&) = delete;

  // Starts reading every rank's file off the caller's thread.
  void readAll();
  // Whether rank's file is a sound replay of the entry with this score and
  // name (as entryReplay finds it).
  bool holds(int rank, int score, const std::string& name);
  // The game has just written `replay` to rank's file.
  void wrote(int rank, const Replay& replay);

 private:
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const Stamp& o) const;
  };
  struct Facts {
    bool sound = false;
    int score = 0;
    std::string name;
  };
  using Known = std::vector<std::pair<Stamp, Facts>>;

  static bool stampOf(const std::filesystem::path& path, Stamp& stamp);
  static Known readFolder(const std::filesystem::path& folder, const Reader& reader);
  static bool readFile(const std::filesystem::path& path, const Reader& reader, Known& into);
  void collect();
  const Facts* find(const Stamp& stamp) const;
  void keep(const Stamp& stamp, Facts facts);

  std::filesystem::path folder_;
  Reader reader_;
  Known known_;
  std::future<Known> reading_;
};
