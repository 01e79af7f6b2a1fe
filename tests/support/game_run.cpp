/*
 * Sets up one run of the game in a folder of its own, starts it as a child process and turns the
 * files it leaves into a GameRun. runDemo leads: makeProgramDir prepares the directory, startGame
 * forks and executes, and waitForExit polls until the limit. Output, dumps and sound log are read
 * only after the child has been reaped, when it can no longer write to them. The result shares
 * ownership of the folder, since hasFrame and dataFile look at the disk again when called.
 */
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

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>

#include "support/waits.h"

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The game folder the build made: the executable's own.
std::string gameDir() { return std::filesystem::path(GAME_EXE).parent_path().string(); }

}  // namespace

// Three quarters of the test's own limit, which the sanitizer build raises.
std::chrono::seconds gameRunLimit() { return std::chrono::seconds(TEST_TIMEOUT_SECONDS * 3 / 4); }

// Links the game's pictures and sounds from the build instead of copying them, but writes the data
// file as a real file, so a run changes only its own. A link whose name is already taken in dir
// makes create_symlink throw.
void makeProgramDir(const std::string& dir, const std::optional<std::string>& dataFile) {
  namespace fs = std::filesystem;
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(gameDir())) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (name == "assets" || name == "translations" || ext == ".wav" || ext == ".mid" || ext == ".sf2" ||
        ext == ".pcm")
      fs::create_symlink(entry.path(), dir + "/" + name);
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
  // Keys of both sides, so that a field present in only one dump counts as a difference: its
  // missing value is Undefined, which equals no stored value.
  QStringList keys = a.keys() + b.keys();
  keys.removeDuplicates();
  for (const QString& key : keys) {
    if (a.value(key) == b.value(key)) continue;
    auto text = [&](const QJsonObject& o) {
      // QJsonDocument takes only an array or object at its top, hence the wrapping: ticks 5 and 7
      // show as "tick: [5] vs [7]".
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
  // Tick 42 gives "/000042.png"; the 16 bytes hold up to ten digits with the terminator.
  char name[16];
  std::snprintf(name, sizeof name, "/%06ld.png", tick);
  return framesDir + name;
}

bool GameRun::hasFrame(long tick) const {
  struct stat st;
  return stat(framePath(tick).c_str(), &st) == 0;
}

pid_t startGame(const TestFolder& home, const std::vector<std::string>& args, const GameOutput& output,
                const std::vector<std::string>& environment) {
  std::vector<std::string> env = home.gameEnvironment();
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.insert(env.end(), environment.begin(), environment.end());
  const pid_t parent = getpid();
  pid_t pid = fork();
  if (pid != 0) return pid;
  // The signal is sent only for a parent that dies after this call; the check below catches one
  // that died between fork and here.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
  // putenv keeps the pointer, so env must live until execv. Later entries replace earlier ones,
  // which lets `environment` override the dummy audio driver.
  for (std::string& e : env) putenv(e.data());
  int out = open(output.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // One descriptor when both names are equal, so the streams share a file offset and do not
  // overwrite each other.
  int err = output.err == output.out ? out : open(output.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, 1);
  dup2(err, 2);
  std::vector<char*> argv{const_cast<char*>(GAME_EXE)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(GAME_EXE, argv.data());
  // Reached only when execv fails; _exit skips the exit handlers and buffers copied from the test
  // binary.
  _exit(127);
}

std::string gameEnvironment(const std::string& dir) {
  std::string words;
  for (const std::string& e : gameEnvironmentIn(dir)) words += e + " ";
  return words;
}

GameRun runDemo(const std::string& demo, const RunOptions& options) {
  auto folder = std::make_shared<TestFolder>("reppora-e2e");
  const TestFolder& dir = *folder;
  std::ofstream(dir / "input.demo", std::ios::binary) << demo;
  GameRun run;
  run.workDir = folder;
  run.framesDir = dir / "frames";
  mkdir(run.framesDir.c_str(), 0755);
  run.programDir = options.programDir.empty() ? dir / "game" : options.programDir;
  if (options.programDir.empty()) makeProgramDir(run.programDir, options.dataFile);
  run.audioFile = dir / "audio.raw";

  std::vector<std::string> args{options.timed ? "--timedemo" : "--demo", dir / "input.demo",
                                "--dump",  dir / "dump.jsonl", "--sound-log", dir / "sound.log",
                                "--dir",   run.programDir};
  if (!options.dumpTicks.empty()) args.insert(args.end(), {"--dump-ticks", options.dumpTicks});
  if (!options.frameTicks.empty()) args.insert(args.end(), {"--frames", run.framesDir, "--frame-ticks", options.frameTicks});
  args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());

  const TestFolder& home = options.foldersOf ? *options.foldersOf : dir;
  const pid_t pid = startGame(home, args, {dir / "out.txt", dir / "err.txt"},
                              {"SDL_AUDIODRIVER=" + options.audioDriver, "SDL_DISKAUDIOFILE=" + run.audioFile});
  int status = 0;
  // waitForExit reaps a child that ended, so the waitpid below is for the killed one alone.
  const bool timedOut = !waitForExit(pid, gameRunLimit(), status);
  if (timedOut) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  // As a shell reports it: a game killed by SIGKILL (9) gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = slurp(dir / "out.txt");
  run.err = slurp(dir / "err.txt");
  if (timedOut) run.err += "\nthe game did not end within " + std::to_string(gameRunLimit().count()) + " s\n";
  for (const std::string& line : readLines(dir / "dump.jsonl")) {
    run.dumps.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
  }
  run.soundLog = readLines(dir / "sound.log");
  return run;
}
