#pragma once
// Runs the game executable on a demo through its harness and collects what
// it left behind: exit code, standard output and error, the state dumps, the
// sound log and the frame files.

#include <QJsonObject>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "support/test_folder.h"

struct GameRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<QJsonObject> dumps;  // in file order
  std::vector<std::string> soundLog;
  std::string framesDir;
  std::string programDir;
  std::string audioFile;  // with the disk driver
  std::shared_ptr<void> workDir;  // removes the run's folder with the last copy

  // The dump written after a tick; an empty object when there is none.
  QJsonObject at(long tick) const;
  bool hasFrame(long tick) const;
  // The data file as the run left it; nullopt when there is none.
  std::optional<std::string> dataFile() const;
  std::string framePath(long tick) const;
};

// The default data file: the default top ten, 5145 x 5070 twips, normal.
std::string shippedDataFile();

struct RunOptions {
  std::string dumpTicks = "all";
  std::string frameTicks;  // empty: no frames
  bool timed = true;
  std::vector<std::string> extraArgs;
  // SDL's audio driver: "dummy" keeps the tests quiet; "disk" writes the
  // mixed sound to audio.raw in the run's folder.
  std::string audioDriver = "dummy";
  // The data file the program directory starts with; nullopt: none. The
  // default is the one the build ships.
  std::optional<std::string> dataFile = shippedDataFile();
  // A program directory to run in, as an earlier run left it; empty: a new
  // one (and dataFile is not used).
  std::string programDir;
  // The home, settings, runtime and temporary folders of another game, to
  // meet its lock; none: the run's own.
  const TestFolder* foldersOf = nullptr;
};

// How long a test lets a game run before it counts it as hung: well within
// the test's own limit.
std::chrono::seconds gameRunLimit();

struct GameOutput {
  std::string out, err;  // files for standard output and error
};

// Starts the game offscreen and without sound (unless `environment` says
// otherwise) with `home`'s folders as its home, settings, data, runtime and
// temporary folders; it dies with the test binary.
pid_t startGame(const TestFolder& home, const std::vector<std::string>& args, const GameOutput& output,
                const std::vector<std::string>& environment = {});

// A program directory of its own at dir: the built pictures and sounds linked
// in, and the data file when one is given.
void makeProgramDir(const std::string& dir, const std::optional<std::string>& dataFile);

// gameEnvironmentIn(dir) as assignments on a shell command line.
std::string gameEnvironment(const std::string& dir);

// A fresh working folder per run, under the system's temporary folder, with a
// program directory of its own: the built pictures and sounds linked in and
// the given data file, so runs never share a data file or a lock.
GameRun runDemo(const std::string& demo, const RunOptions& options = {});

// The names of the fields in which two dumps differ, with both values.
std::string dumpDifference(const QJsonObject& a, const QJsonObject& b);

// The lines of a file, without their line ends.
std::vector<std::string> readLines(const std::string& path);
