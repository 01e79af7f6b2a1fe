#include "support/x_session.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

pid_t spawnShell(const std::string& command) {
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

std::string capture(const std::string& command) {
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

int numberAfter(const std::string& text, const std::string& label) {
  size_t at = text.find(label);
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

}  // namespace

XSession::XSession() {
  for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/openbox", "/usr/bin/xdotool", "/usr/bin/xprop",
                           "/usr/bin/xwininfo"}) {
    if (!exists(tool)) {
      error_ = std::string(tool) + " is missing; tools/setup.sh installs it";
      return;
    }
  }
  char pattern[] = "/tmp/reppora-x-XXXXXX";
  std::string dir = mkdtemp(pattern);
  const std::string numberFile = dir + "/display";
  server_ = spawnShell("Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>" + numberFile + " >/dev/null 2>&1");
  std::string number;
  waitUntil(
      [&] {
        std::ifstream in(numberFile);
        std::getline(in, number);
        return !number.empty() && exists("/tmp/.X11-unix/X" + number);
      },
      10s);
  std::system(("rm -rf " + dir).c_str());
  if (number.empty()) {
    error_ = "Xvfb did not start";
    return;
  }
  display_ = ":" + number;
  windowManager_ = spawn("openbox >/dev/null 2>&1");
  if (!waitUntil([&] { return !run("xprop -root _NET_SUPPORTING_WM_CHECK | grep window").empty(); }, 10s)) {
    error_ = "openbox did not start on " + display_;
    return;
  }
  // openbox announces itself before it has finished starting; a window
  // mapped in between is never managed, and stays unmapped.
  std::this_thread::sleep_for(500ms);
}

XSession::~XSession() {
  stopGroup(windowManager_);
  stopGroup(server_);
}

std::string XSession::run(const std::string& command) const {
  return capture("DISPLAY=" + display_ + " " + command + " 2>/dev/null");
}

pid_t XSession::spawn(const std::string& command) const { return spawnShell("env DISPLAY=" + display_ + " " + command); }

std::optional<std::string> XSession::waitForWindow(const std::string& name, std::chrono::milliseconds limit) const {
  std::string id;
  bool found = waitUntil(
      [&] {
        std::istringstream ids(run("xdotool search --onlyvisible --name '" + name + "'"));
        return static_cast<bool>(ids >> id);
      },
      limit);
  if (!found) return std::nullopt;
  return id;
}

WindowRect XSession::client(const std::string& window) const {
  std::string info = run("xwininfo -id " + window);
  return {numberAfter(info, "Absolute upper-left X:"), numberAfter(info, "Absolute upper-left Y:"),
          numberAfter(info, "Width:"), numberAfter(info, "Height:")};
}

FrameExtents XSession::frame(const std::string& window) const {
  std::string line = property(window, "_NET_FRAME_EXTENTS");
  FrameExtents f;
  size_t eq = line.find('=');
  if (eq != std::string::npos) std::sscanf(line.c_str() + eq + 1, "%d, %d, %d, %d", &f.left, &f.right, &f.top, &f.bottom);
  return f;
}

bool XSession::activate(const std::string& window) const {
  run("xdotool windowactivate " + window);
  return waitUntil([&] { return std::atol(run("xdotool getactivewindow").c_str()) == std::atol(window.c_str()); }, 2s);
}

std::string XSession::property(const std::string& window, const std::string& name) const {
  std::string line = run("xprop -id " + window + " " + name);
  return line.find("not found") != std::string::npos || line.find("no such atom") != std::string::npos ? "" : line;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  for (auto waited = 0ms; waited < limit; waited += 50ms) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

bool waitForExit(pid_t pid, std::chrono::milliseconds limit, int& status) {
  return waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit);
}

// SDL turns SIGTERM into a quit event that the game never reads, so a group
// still running after a moment is killed.
void stopGroup(pid_t pid) {
  if (pid <= 0) return;
  kill(-pid, SIGTERM);
  int status = 0;
  if (waitForExit(pid, 2s, status)) return;
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
