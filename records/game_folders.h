#pragma once
// Where the game finds its pictures and sounds and where it keeps its data
// file. A game folder is the executable's own folder when assets/ lies beside
// it (the build's game folder), else the installed share/games/reppora/
// beside the executable's games/ (Debian's place for games and their data). The data file stays in the game folder while the player
// may write it there; an installed game, and a game folder that cannot be
// written, keep it in the user's data folder ($XDG_DATA_HOME/reppora, by
// default ~/.local/share/reppora), which starts with a copy of the default
// file from the game folder.

#include <filesystem>
#include <functional>
#include <string>

struct GameFolders {
  std::filesystem::path resources;  // assets/, the music and the effects
  std::filesystem::path data;       // the data file; the single-instance key
};

struct FolderEnvironment {
  std::filesystem::path executableDir;
  std::string dirOption;    // --dir: the one folder for everything
  std::string xdgDataHome;  // empty or relative: unset
  std::string home;
  std::function<bool(const std::filesystem::path&)> writable;
};

GameFolders findGameFolders(const FolderEnvironment& env);

// Creates the data folder when it is missing, each missing folder the
// player's alone (0700), and copies the default data file into it when it
// holds none, as the player's alone (0600). A folder given with --dir is
// left as it is. Returns an empty text, or what failed.
std::string prepareDataFolder(const GameFolders& folders);

// access(2) for writing.
bool folderWritable(const std::filesystem::path& dir);
