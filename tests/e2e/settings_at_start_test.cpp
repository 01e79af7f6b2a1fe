// reppora.ini never holds up the start: a FIFO there, a file far too large
// and a lock file of Qt's naming a live process each leave the window to
// show as always, and stay exactly as they were.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/game_run.h"
#include "support/waits.h"
#include "support/x_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Equal stamps mean the same inode with unchanged mode, size and modification time to the
// nanosecond. A file replaced by a rename shows up through its inode even if its contents match;
// access time is left out, so merely reading the file does not count as a change.
struct Stamp {
  struct stat st {};
  bool operator==(const Stamp& o) const {
    return st.st_ino == o.st.st_ino && st.st_mode == o.st.st_mode && st.st_size == o.st.st_size &&
           st.st_mtim.tv_sec == o.st.st_mtim.tv_sec && st.st_mtim.tv_nsec == o.st.st_mtim.tv_nsec;
  }
};

Stamp stamp(const fs::path& path) {
  // The stamp starts zeroed and lstat's result is not checked, so a file that has vanished
  // compares unequal to one that was there. lstat does not open the path, so a FIFO cannot block
  // the test.
  Stamp s;
  ::lstat(path.c_str(), &s.st);
  return s;
}

TEST(SettingsAtStart, NothingAtRepporaIniHoldsUpTheWindow) {
  XSession x;
  ASSERT_EQ(x.error(), "");
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  const struct {
    const char* what;
    std::function<void(const fs::path& ini)> make;
    fs::path watched;  // beside ini
  } cases[] = {
      {"a FIFO", [](const fs::path& ini) { ::mkfifo(ini.c_str(), 0600); }, "reppora.ini"},
      {"a 46 MB file", [](const fs::path& ini) {
         std::ofstream(ini) << "[view]\nfit=whole\n";
         // The stream above is closed by now, so this extends the written settings with zeros to
         // 46 * 1048576 = 48234496 bytes.
         fs::resize_file(ini, 46L << 20);
       }, "reppora.ini"},
      {"a lock of a live process", [&host](const fs::path& ini) {
         std::ofstream(ini) << "[view]\nfit=whole\n";
         // The process named is this test itself, which outlives the case, so the lock cannot pass
         // for a dead owner's.
         std::ofstream(fs::path(ini) += ".lock") << ::getpid() << "\nreppora\n" << host << "\n";
       }, "reppora.ini.lock"},
  };
  for (const auto& c : cases) {
    TestFolder folder("reppora-ini");
    const std::string& dir = folder.path();
    makeProgramDir(dir + "/game", shippedDataFile());
    const fs::path config = dir + "/home/config/reppora";
    fs::create_directories(config);
    c.make(config / "reppora.ini");
    const Stamp before = stamp(config / c.watched);
    const std::string game = gameEnvironment(dir) + " QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy " +
                             std::string(GAME_EXE) + " --dir " + dir + "/game";
    pid_t first = x.spawn(game + " >" + dir + "/out.txt 2>" + dir + "/err.txt");
    const bool shown = x.waitForWindow("れっぽら", 20s).has_value();
    // Stopped before the checks, so the second stamp also covers anything the game did up to its
    // end.
    stopGroup(first);
    EXPECT_TRUE(shown) << c.what << ": no window within 20 s\n" << tailOf(dir + "/err.txt");
    EXPECT_TRUE(stamp(config / c.watched) == before) << c.what << ": changed";
  }
}

}  // namespace
