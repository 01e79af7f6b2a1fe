#include "support/game_run.h"

#include <QJsonArray>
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

// A run that hangs is ended well before the test's own time runs out.
constexpr int kRunLimitSeconds = 90;

// The game folder the build made: the executable's own.
std::string gameDir() { return std::filesystem::path(GAME_EXE).parent_path().string(); }

}  // namespace

void makeProgramDir(const std::string& dir, const std::optional<std::string>& dataFile) {
  namespace fs = std::filesystem;
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(gameDir())) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (name == "assets" || ext == ".wav" || ext == ".mid") fs::create_symlink(entry.path(), dir + "/" + name);
  }
  if (dataFile) std::ofstream(dir + "/ポルタン.dat", std::ios::binary) << *dataFile;
}

std::string shippedDataFile() { return slurp(std::string(SOURCE_DIR) + "/assets/ポルタン.dat"); }

std::optional<std::string> GameRun::dataFile() const {
  const std::string path = programDir + "/ポルタン.dat";
  if (!std::filesystem::exists(path)) return std::nullopt;
  return slurp(path);
}

std::string dumpDifference(const QJsonObject& a, const QJsonObject& b) {
  std::string out;
  QStringList keys = a.keys() + b.keys();
  keys.removeDuplicates();
  for (const QString& key : keys) {
    if (a.value(key) == b.value(key)) continue;
    auto text = [&](const QJsonObject& o) {
      return QJsonDocument(QJsonArray{o.value(key)}).toJson(QJsonDocument::Compact).toStdString();
    };
    out += key.toStdString() + ": " + text(a) + " vs " + text(b) + "\n";
  }
  return out;
}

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

std::string gameEnvironment(const std::string& dir) {
  namespace fs = std::filesystem;
  for (const char* folder : {"home", "config", "data", "runtime", "tmp"}) fs::create_directories(dir + "/" + folder);
  fs::permissions(dir + "/runtime", fs::perms::owner_all, fs::perm_options::replace);
  return "HOME=" + quote(dir + "/home") + " XDG_CONFIG_HOME=" + quote(dir + "/config") +
         " XDG_DATA_HOME=" + quote(dir + "/data") + " XDG_RUNTIME_DIR=" + quote(dir + "/runtime") +
         " TMPDIR=" + quote(dir + "/tmp");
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
  run.programDir = options.programDir.empty() ? dir + "/game" : options.programDir;
  if (options.programDir.empty()) makeProgramDir(run.programDir, options.dataFile);

  run.audioFile = dir + "/audio.raw";
  std::string cmd = gameEnvironment(dir) + " QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=" + quote(options.audioDriver) +
                    " SDL_DISKAUDIOFILE=" + quote(run.audioFile) + " timeout -k 5 " + std::to_string(kRunLimitSeconds) +
                    " " + quote(GAME_EXE) + (options.timed ? " --timedemo " : " --demo ") +
                    quote(dir + "/input.demo") + " --dump " + quote(dir + "/dump.jsonl") + " --sound-log " +
                    quote(dir + "/sound.log") + " --dir " + quote(run.programDir);
  if (!options.dumpTicks.empty()) cmd += " --dump-ticks " + options.dumpTicks;
  if (!options.frameTicks.empty()) cmd += " --frames " + quote(run.framesDir) + " --frame-ticks " + options.frameTicks;
  for (const std::string& a : options.extraArgs) cmd += " " + quote(a);
  cmd += " >" + quote(dir + "/out.txt") + " 2>" + quote(dir + "/err.txt");

  int status = std::system(cmd.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (run.exitCode == 124) run.err += "\nthe game did not end within " + std::to_string(kRunLimitSeconds) + " s\n";
  run.out = slurp(dir + "/out.txt");
  run.err = slurp(dir + "/err.txt");
  for (const std::string& line : readLines(dir + "/dump.jsonl")) {
    run.dumps.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
  }
  run.soundLog = readLines(dir + "/sound.log");
  return run;
}
