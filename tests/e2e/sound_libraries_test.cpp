// SDL_mixer and the synthesiser are not loaded with the program, which would
// make its first window wait for them, nor by the game's sound: the effects
// and the game's piece, played from its samples file, need neither. No
// network library is loaded at all. The dynamic loader says which libraries
// the game loads, and how.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <string>

#include "support/game_run.h"
#include "support/waits.h"

using namespace std::chrono_literals;

namespace {

long fileSize(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// The game's run with the loader's report of every library it loads.
struct LoaderRun {
  TestFolder dir{"reppora-libraries"};
  std::string programDir = dir / "game";
  std::string audio = dir / "audio.raw";
  std::string report = dir / "err.txt";
  pid_t pid = -1;

  explicit LoaderRun(const std::optional<std::string>& dataFile) {
    makeProgramDir(programDir, dataFile);
    const std::string demo = std::string(SOURCE_DIR) + "/tests/e2e/golden/game.demo";
    pid = startGame(dir, {"--dir", programDir, "--demo", demo}, {dir / "out.txt", report},
                    {"LD_DEBUG=files", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audio});
  }
  ~LoaderRun() {
    int status = 0;
    kill(pid, SIGTERM);
    if (!waitForExit(pid, 10s, status)) kill(pid, SIGKILL);
  }
  // Whether the report says that the program loaded `library` so.
  bool loaded(const std::string& library, const std::string& how) const {
    const std::string text = tailOf(report, 1 << 24);
    const std::string line = "file=" + library + " [0];  " + how;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
      const size_t end = text.find('\n', at);
      if (text.compare(end - 11, 11, "reppora [0]") == 0) return true;
    }
    return false;
  }
  bool mentioned(const std::string& library) const {
    return tailOf(report, 1 << 24).find("file=" + library) != std::string::npos;
  }
};

// The loader names a library the program needs "needed by" the program, one
// it opens itself "dynamically loaded by" it, and one that a library needs
// "needed by" that library.
TEST(SoundLibraries, AreLoadedNeitherWithTheProgramNorForTheGamesSound) {
  const char* const libraries[] = {"libSDL2_mixer-2.0.so.0", "libfluidsynth.so.3"};
  {
    LoaderRun ended(std::nullopt);  // no data file: the game ends before its first tick
    int status = 0;
    ASSERT_TRUE(waitForExit(ended.pid, gameRunLimit(), status)) << processState(ended.pid);
    ASSERT_TRUE(ended.loaded("libQt6Core.so.6", "needed by")) << "the loader reports: " << tailOf(ended.report);
    for (const char* library : libraries) EXPECT_FALSE(ended.mentioned(library)) << library;
    // SDL itself comes with the first sound or the first look for a gamepad,
    // both after the window is up.
    EXPECT_FALSE(ended.mentioned("libSDL2-2.0.so.0")) << "the loader reports: " << tailOf(ended.report);
  }
  LoaderRun playing(shippedDataFile());
  ASSERT_TRUE(waitUntil([&] { return fileSize(playing.audio) >= 65536; }, gameRunLimit()))
      << "the game never played any sound; it " << processState(playing.pid);
  ASSERT_TRUE(playing.mentioned("libSDL2-2.0.so.0")) << "the loader reports: " << tailOf(playing.report);
  for (const char* library : libraries) EXPECT_FALSE(playing.mentioned(library)) << library;
}

// The one-copy channel is a plain local socket: neither Qt's network
// library nor the Kerberos and proxy libraries that it brings are loaded,
// before the window or after.
TEST(StartLibraries, NoNetworkLibraryIsLoaded) {
  LoaderRun run(shippedDataFile());
  ASSERT_TRUE(waitUntil([&] { return fileSize(run.audio) >= 65536; }, gameRunLimit()))
      << "the game never played any sound; it " << processState(run.pid);
  ASSERT_TRUE(run.loaded("libQt6Widgets.so.6", "needed by")) << "the loader reports: " << tailOf(run.report);
  for (const char* library : {"libQt6Network.so.6", "libkrb5.so.3", "libgssapi_krb5.so.2", "libproxy.so.1"})
    EXPECT_FALSE(run.mentioned(library)) << library;
}

}  // namespace
