/*
 * Makes a uniquely named temporary folder, builds inside it the folders and variables that confine
 * a game, and removes the whole tree on destruction.
 */
#include "support/test_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>

TestFolder::TestFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the name it chose over the Xs, so pattern is the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
  path_ = pattern;
}

TestFolder::~TestFolder() {
  std::error_code ec;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

const std::vector<std::string>& TestFolder::gameEnvironment() const {
  // The list is never empty once built, so emptiness marks the first call; later calls do not make
  // the folders again.
  if (environment_.empty()) environment_ = gameEnvironmentIn(path_);
  return environment_;
}

std::vector<std::string> gameEnvironmentIn(const std::string& dir) {
  std::vector<std::string> environment;
  const struct {
    const char* variable;
    const char* folder;
  } places[] = {{"HOME", "home"},
                {"XDG_CONFIG_HOME", "home/config"},
                {"XDG_DATA_HOME", "home/data"},
                {"XDG_RUNTIME_DIR", "runtime"},
                {"TMPDIR", "tmp"}};
  for (const auto& p : places) {
    const std::string folder = dir + "/" + p.folder;
    std::filesystem::create_directories(folder);
    environment.push_back(std::string(p.variable) + "=" + folder);
  }
  // Set explicitly because create_directories leaves the mode to the umask.
  chmod((dir + "/runtime").c_str(), 0700);
  environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir + "/no-bus");
  // The caller's locale may be C, as in a container; Qt then writes the
  // window's WM_NAME as raw bytes.
  environment.push_back("LC_ALL=C.UTF-8");
  return environment;
}

std::string TestFolder::gameEnvironmentWords() const {
  std::string words;
  for (const std::string& e : gameEnvironment()) words += (words.empty() ? "" : " ") + e;
  return words;
}
