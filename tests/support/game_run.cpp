#include "support/game_run.h"

#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

}  // namespace

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

QJsonObject GameRun::at(long tick) const {
  for (const QJsonObject& d : dumps) {
    if (d.value("tick").toInteger() == tick) return d;
  }
  return {};
}

std::string GameRun::framePath(long tick) const {
  char name[16];
  std::snprintf(name, sizeof name, "/%06ld.png", tick);
  return framesDir + name;
}

bool GameRun::hasFrame(long tick) const {
  struct stat st;
  return stat(framePath(tick).c_str(), &st) == 0;
}

GameRun runDemo(const std::string& demo, const RunOptions& options) {
  char pattern[] = "/tmp/reppora-e2e-XXXXXX";
  std::string dir = mkdtemp(pattern);
  {
    std::ofstream(dir + "/input.demo", std::ios::binary) << demo;
  }
  GameRun run;
  run.workDir = std::shared_ptr<void>(nullptr, [dir](void*) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  });
  run.framesDir = dir + "/frames";
  mkdir(run.framesDir.c_str(), 0755);

  std::string cmd = "QT_QPA_PLATFORM=offscreen " + quote(GAME_EXE) + (options.timed ? " --timedemo " : " --demo ") +
                    quote(dir + "/input.demo") + " --dump " + quote(dir + "/dump.jsonl") + " --sound-log " +
                    quote(dir + "/sound.log");
  if (!options.dumpTicks.empty()) cmd += " --dump-ticks " + options.dumpTicks;
  if (!options.frameTicks.empty()) cmd += " --frames " + quote(run.framesDir) + " --frame-ticks " + options.frameTicks;
  for (const std::string& a : options.extraArgs) cmd += " " + quote(a);
  cmd += " >" + quote(dir + "/out.txt") + " 2>" + quote(dir + "/err.txt");

  int status = std::system(cmd.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = slurp(dir + "/out.txt");
  run.err = slurp(dir + "/err.txt");
  for (const std::string& line : readLines(dir + "/dump.jsonl")) {
    run.dumps.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
  }
  run.soundLog = readLines(dir + "/sound.log");
  return run;
}
