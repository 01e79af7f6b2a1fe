#pragma once
// Runs the game executable on a demo through its harness and collects what
// it left behind: exit code, standard output and error, the state dumps, the
// sound log and the frame files.

#include <QJsonObject>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct GameRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<QJsonObject> dumps;  // in file order
  std::vector<std::string> soundLog;
  std::string framesDir;
  std::shared_ptr<void> workDir;  // removes the run's folder with the last copy

  // The dump written after a tick; an empty object when there is none.
  QJsonObject at(long tick) const;
  bool hasFrame(long tick) const;
  std::string framePath(long tick) const;
};

struct RunOptions {
  std::string dumpTicks = "all";
  std::string frameTicks;  // empty: no frames
  bool timed = true;
  std::vector<std::string> extraArgs;
};

// A fresh working folder per run, under the system's temporary folder.
GameRun runDemo(const std::string& demo, const RunOptions& options = {});

// The lines of a file, without their line ends.
std::vector<std::string> readLines(const std::string& path);
