// Where the game looks for its files: the build's game folder, an installed
// tree, --dir, and the user's data folder with its first copy of the default
// data file.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "support/test_folder.h"
#include "records/data_file.h"
#include "records/game_folders.h"

namespace fs = std::filesystem;

namespace {

// Each test starts with three layouts: a build folder with its assets beside the program, an
// installed prefix with its assets under share, and a bare folder with none. The xdg and home
// folders are named in env() but not made here, so a test can see what the game creates itself.
class GameFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = scratch.path();
    fs::create_directories(root / "build/game/assets");
    fs::create_directories(root / "prefix/games");
    fs::create_directories(root / "prefix/share/games/reppora/assets");
    fs::create_directories(root / "bare");
  }
  TestFolder scratch{"reppora-folders"};

  // Whether a folder is writable is answered by the lambda, the same for every path, so the
  // read-only cases need no change of modes on disk and come out the same for root, whom modes do
  // not stop.
  FolderEnvironment env(const fs::path& exe, bool writable = true) {
    return {exe, "", (root / "xdg").string(), (root / "home").string(), [writable](const fs::path&) { return writable; }};
  }
  // A file that cannot be opened reads as an empty string, which differs from the contents the
  // tests expect.
  static std::string slurp(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
  }

  fs::path root;
};

TEST_F(GameFoldersTest, EachLayoutFindsItsFolders) {
  struct Case {
    const char* what;
    FolderEnvironment env;
    fs::path resources, data;
  };
  FolderEnvironment dirGiven = env(root / "build/game");
  // The option is set on top of a build folder that would do by itself, to show that it wins for
  // both resources and data.
  dirGiven.dirOption = (root / "elsewhere").string();
  FolderEnvironment noXdg = env(root / "prefix/games");
  noXdg.xdgDataHome = "";
  FolderEnvironment relativeXdg = env(root / "prefix/games");
  // The XDG rules accept only absolute paths, so a relative one must count as unset and lead to
  // .local/share under home.
  relativeXdg.xdgDataHome = "relative/data";
  // Data stays beside the program only where the assets are there too and the folder is writable,
  // where no assets are found, or with --dir. An installed game uses the player's folder even if
  // its prefix is writable.
  const Case cases[] = {
      {"build folder, writable", env(root / "build/game"), root / "build/game", root / "build/game"},
      {"build folder, read-only", env(root / "build/game", false), root / "build/game", root / "xdg/reppora"},
      {"installed, writable prefix", env(root / "prefix/games"), root / "prefix/share/games/reppora", root / "xdg/reppora"},
      {"installed, read-only", env(root / "prefix/games", false), root / "prefix/share/games/reppora", root / "xdg/reppora"},
      {"installed, no XDG_DATA_HOME", noXdg, root / "prefix/share/games/reppora", root / "home/.local/share/reppora"},
      {"installed, relative XDG_DATA_HOME", relativeXdg, root / "prefix/share/games/reppora",
       root / "home/.local/share/reppora"},
      {"--dir", dirGiven, root / "elsewhere", root / "elsewhere"},
      {"no assets anywhere", env(root / "bare"), root / "bare", root / "bare"},
  };
  for (const Case& c : cases) {
    GameFolders f = findGameFolders(c.env);
    EXPECT_EQ(f.resources, c.resources) << c.what;
    EXPECT_EQ(f.data, c.data) << c.what;
  }
}

TEST_F(GameFoldersTest, FirstStartCopiesTheDefaultAndLaterStartsKeepThePlayersFile) {
  const fs::path shipped = root / "prefix/share/games/reppora" / kDataFileName;
  std::ofstream(shipped) << "default";
  // The shipped file is made read-only, as an installed one may be. A copy that took over its
  // modes could not be written by the player, hence the owner_write check below.
  fs::permissions(shipped, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  GameFolders f = findGameFolders(env(root / "prefix/games"));
  const fs::path own = f.data / kDataFileName;

  ASSERT_EQ(prepareDataFolder(f), "");
  EXPECT_EQ(slurp(own), "default");
  EXPECT_TRUE((fs::status(own).permissions() & fs::perms::owner_write) != fs::perms::none);

  // Different contents stand for a played game: a second copy of the default would bring back
  // "default". The unnamed stream closes at the end of its statement, so the text is on disk
  // before the next call.
  std::ofstream(own) << "played";
  ASSERT_EQ(prepareDataFolder(f), "");
  EXPECT_EQ(slurp(own), "played");
}

// Under umask 022 the folders would be 0755 and the copy 0644 like the
// shipped file: any user could read the top ten and take the folder's lock.
// A folder given with --dir is the player's choice and keeps its modes.
TEST_F(GameFoldersTest, TheFoldersAndTheCopyTheGameMakesAreThePlayersAlone) {
  // The mask belongs to the whole process, so it is fixed here for a known result and the old one
  // is kept to be put back at the end.
  const mode_t oldMask = ::umask(022);
  const fs::path shipped = root / "prefix/share/games/reppora" / kDataFileName;
  std::ofstream(shipped) << "default";
  fs::permissions(shipped, static_cast<fs::perms>(0644));
  GameFolders f = findGameFolders(env(root / "prefix/games"));
  ASSERT_EQ(prepareDataFolder(f), "");
  // The xdg folder did not exist either, so the parent made on the way must be as private as the
  // data folder itself.
  EXPECT_EQ(fs::status(root / "xdg").permissions(), static_cast<fs::perms>(0700));
  EXPECT_EQ(fs::status(f.data).permissions(), static_cast<fs::perms>(0700));
  EXPECT_EQ(fs::status(f.data / kDataFileName).permissions(), static_cast<fs::perms>(0600));

  FolderEnvironment given = env(root / "prefix/games");
  given.dirOption = (root / "bare").string();
  // Set outright, since the mode from SetUp depends on the mask in force then.
  fs::permissions(root / "bare", static_cast<fs::perms>(0755));
  ASSERT_EQ(prepareDataFolder(findGameFolders(given)), "");
  EXPECT_EQ(fs::status(root / "bare").permissions(), static_cast<fs::perms>(0755));
  ::umask(oldMask);
}

// A missing default is no error: the call returns the empty string and still makes the folder. In
// the build layout resources and data are the same folder, so there is nothing to copy.
TEST_F(GameFoldersTest, NoDefaultLeavesTheDataFolderEmptyAndOneFolderIsLeftAlone) {
  GameFolders installed = findGameFolders(env(root / "prefix/games"));
  ASSERT_EQ(prepareDataFolder(installed), "");
  EXPECT_TRUE(fs::is_directory(installed.data));
  EXPECT_FALSE(fs::exists(installed.data / kDataFileName));

  GameFolders build = findGameFolders(env(root / "build/game"));
  ASSERT_EQ(prepareDataFolder(build), "");
  EXPECT_FALSE(fs::exists(root / "build/game" / kDataFileName));
}

TEST_F(GameFoldersTest, UnmakeableDataFolderIsReported) {
  // A plain file in the folder's place makes the creation fail for any user, root included.
  std::ofstream(root / "xdg") << "a file where the folder should be";
  GameFolders f = findGameFolders(env(root / "prefix/games"));
  EXPECT_NE(prepareDataFolder(f).find("cannot create"), std::string::npos);
}

}  // namespace
