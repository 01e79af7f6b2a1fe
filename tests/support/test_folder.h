#pragma once
// A test's own folder under the system's temporary folder, removed with
// everything in it when the test is done, and the environment that keeps a
// game inside it: its own home, settings, data, runtime and temporary folders,
// so that no test reads or writes the player's files or leaves lock files
// behind.

#include <filesystem>
#include <string>
#include <vector>

class TestFolder {
 public:
  // `prefix` names the folder, as in "reppora-window".
  explicit TestFolder(const std::string& prefix);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // The environment of a game kept inside this folder (gameEnvironmentIn);
  // made on first use.
  const std::vector<std::string>& gameEnvironment() const;
  // The same, as words for `env` on a shell command line.
  std::string gameEnvironmentWords() const;

 private:
  std::string path_;
  mutable std::vector<std::string> environment_;
};

// HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR (mode 0700) and
// TMPDIR, all made inside dir, as NAME=VALUE; a session bus address that
// cannot be reached, so that no game starts a bus of its own (which can hang
// a sanitized game before its window shows) or talks to the player's; and a
// UTF-8 locale whatever the caller's.
std::vector<std::string> gameEnvironmentIn(const std::string& dir);
