/*
 * Picks one folder for the game's resources and one for its data file, then makes the data folder
 * ready. findGameFolders only looks at the disk; prepareDataFolder takes its result and does the
 * creating and copying, so it belongs before the first use of the data file.
 */
#include "records/game_folders.h"

#include <unistd.h>

#include <system_error>

#include "records/data_file.h"
#include "records/safe_file.h"

namespace fs = std::filesystem;

namespace {

fs::path userDataFolder(const FolderEnvironment& env) {
  fs::path base = env.xdgDataHome;
  if (base.empty() || base.is_relative()) base = fs::path(env.home) / ".local" / "share";
  return base / "reppora";
}

bool hasAssets(const fs::path& dir) {
  std::error_code error;
  return fs::is_directory(dir / "assets", error);
}

}  // namespace

GameFolders findGameFolders(const FolderEnvironment& env) {
  if (!env.dirOption.empty()) return {env.dirOption, env.dirOption};
  const fs::path& exe = env.executableDir;
  if (hasAssets(exe)) return {exe, env.writable(exe) ? exe : userDataFolder(env)};
  // The executable's folder must have no trailing slash, since parent_path drops its last name:
  // /usr/games gives /usr/share/games/reppora.
  fs::path installed = (exe.parent_path() / "share" / "games" / "reppora").lexically_normal();
  if (hasAssets(installed)) return {installed, userDataFolder(env)};
  // Neither layout: the pictures will be found missing and say so.
  return {exe, exe};
}

std::string prepareDataFolder(const GameFolders& folders) {
  // Equal paths mean the data file lives beside the resources, so there is nothing to create or
  // copy.
  if (folders.data == folders.resources) return {};
  if (std::string why = makePrivateFolders(folders.data); !why.empty()) return why;
  std::error_code error;
  fs::path file = folders.data / fs::path(kDataFileName);
  fs::path shipped = folders.resources / fs::path(kDataFileName);
  // An existing data file is never overwritten, and a missing shipped file is no failure.
  if (fs::exists(file, error) || !fs::exists(shipped, error)) return {};
  fs::copy_file(shipped, file, error);
  if (error) return "cannot copy " + shipped.string() + " to " + file.string() + ": " + error.message();
  // The shipped file may be read-only; the player's copy is written at every
  // end, and is theirs alone.
  fs::permissions(file, static_cast<fs::perms>(kPrivateFileMode), fs::perm_options::replace, error);
  return {};
}

bool folderWritable(const fs::path& dir) { return ::access(dir.c_str(), W_OK) == 0; }
