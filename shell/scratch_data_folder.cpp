/*
 * Builds a throwaway folder with copies of the data file and the replays, and deletes it with the
 * object. Failures come back as text; a source that does not exist is skipped and counts as
 * success.
 */
#include "shell/scratch_data_folder.h"

#include <stdlib.h>

#include <system_error>

#include "records/data_file.h"
#include "replays/replay_store.h"

namespace fs = std::filesystem;

namespace {

std::string failed(const std::string& what, const std::error_code& error) { return what + ": " + error.message(); }

}  // namespace

ScratchDataFolder::~ScratchDataFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ScratchDataFolder::make(const GameFolders& folders) {
  std::error_code error;
  std::string pattern = (fs::temp_directory_path(error) / "reppora-demo-XXXXXX").string();
  if (error) return failed("no temporary folder", error);
  if (!mkdtemp(pattern.data())) return failed("cannot create " + pattern, std::error_code(errno, std::generic_category()));
  // Set before the copying, so that the destructor also removes a folder left half filled by a
  // failed copy.
  path_ = pattern;

  const fs::path name(kDataFileName);
  fs::path data = folders.data / name;
  if (!fs::exists(data, error)) data = folders.resources / name;
  if (fs::exists(data, error)) {
    fs::copy_file(data, path_ / name, error);
    if (error) return failed("cannot copy " + data.string(), error);
    // The copy takes over the source's permissions, so a read-only source would otherwise leave a
    // read-only copy.
    fs::permissions(path_ / name, fs::perms::owner_write, fs::perm_options::add, error);
  }
  const fs::path replays = replayFolder(folders.data / name);
  if (fs::is_directory(replays, error)) {
    fs::copy(replays, path_ / "replays", fs::copy_options::recursive, error);
    if (error) return failed("cannot copy " + replays.string(), error);
  }
  return {};
}
