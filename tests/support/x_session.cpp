#include "support/x_session.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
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

// The child dies with the test binary, also when that is killed at its
// timeout; `exec` keeps the shell's process, and with it that promise, for
// the command.
pid_t spawnShell(const std::string& command) {
  const pid_t parent = getpid();
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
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

// xprop writes the bytes of a string that are not printable ASCII as octal
// escapes in the C locale; the string's own bytes again.
std::string unescaped(const std::string& quoted) {
  std::string bytes;
  for (size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] != '\\' || i + 1 == quoted.size()) {
      bytes += quoted[i];
    } else if (i + 3 < quoted.size() && std::isdigit(static_cast<unsigned char>(quoted[i + 1]))) {
      bytes += static_cast<char>(std::stoi(quoted.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      bytes += quoted[++i];
    }
  }
  return bytes;
}

int numberAfter(const std::string& text, const std::string& label) {
  size_t at = text.find(label);
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

}  // namespace

XSession::XSession(WindowManager manager, ScreenSize screen) : folder_(std::make_unique<TestFolder>("reppora-x")) {
  for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/openbox", "/usr/bin/xdotool", "/usr/bin/xprop",
                           "/usr/bin/xwininfo", "/usr/bin/xset", "/usr/bin/wmctrl"}) {
    if (!exists(tool)) {
      error_ = std::string(tool) + " is missing; tools/setup.sh installs it";
      return;
    }
  }
  display_ = startServer(screen);
  if (display_.empty()) {
    error_ = "Xvfb did not start on any display from :" + std::to_string(kFirstDisplay) + ": " +
             tailOf(folder() / "xvfb.txt");
    return;
  }
  if (manager == WindowManager::Openbox) error_ = startWindowManager();
  if (!error_.empty()) return;
  // A key held down is one press however long it is held, unless a test
  // asks for the repeat.
  setKeyRepeat(0);
}

// openbox sets _NET_SUPPORTING_WM_CHECK early; a window mapped before it has
// finished starting is never managed. It runs the start-up command once it
// is ready.
std::string XSession::startWindowManager() {
  const std::string ready = folder() / "openbox-ready";
  windowManager_ = spawn("openbox --startup 'touch " + ready + "' >" + (folder() / "openbox.txt") + " 2>&1");
  if (waitUntil([&] { return exists(ready); }, 10s)) return "";
  return "openbox did not become ready on " + display_ + " (" + processState(windowManager_) + "): " +
         tailOf(folder() / "openbox.txt");
}

XSession::~XSession() {
  stopGroup(windowManager_);
  stopGroup(server_);
}

std::string XSession::run(const std::string& command) const {
  return capture("DISPLAY=" + display_ + " " + command + " 2>/dev/null");
}

pid_t XSession::spawn(const std::string& command) const {
  return spawnShell("env DISPLAY=" + display_ + " " + folder().gameEnvironmentWords() + " " + command);
}

void XSession::setKeyRepeat(int delayMs, int perSecond) const {
  run(delayMs == 0 ? std::string("xset r off")
                   : "xset r on r rate " + std::to_string(delayMs) + " " + std::to_string(perSecond));
}

// Displays are tried upwards from a high number, so that the suite never
// takes a developer's own display. The server keeps what was set on it when
// its last client goes (-noreset): a session without a window manager may
// have none for a while. Xvfb refuses a display that another server
// holds and exits; it writes the number to fd 3 once it accepts clients.
std::string XSession::startServer(ScreenSize screen) {
  const int first = kFirstDisplay + static_cast<int>(getpid() % 200);
  for (int n = first; n < first + 200; ++n) {
    const std::string number = std::to_string(n);
    if (exists("/tmp/.X11-unix/X" + number) || exists("/tmp/.X" + number + "-lock")) continue;
    const std::string numberFile = folder() / "display";
    std::remove(numberFile.c_str());
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24";
    server_ = spawnShell("Xvfb :" + number + " -noreset -displayfd 3 -screen 0 " + size + " -nolisten tcp 3>" + numberFile +
                         " >" + (folder() / "xvfb.txt") + " 2>&1");
    int status = 0;
    bool exited = false;
    const bool ready = waitUntil(
        [&] {
          std::ifstream in(numberFile);
          std::string written;
          if (std::getline(in, written) && written == number) return true;
          exited = waitpid(server_, &status, WNOHANG) == server_;
          return exited;
        },
        10s);
    if (ready && !exited) return ":" + number;
    if (!exited) stopGroup(server_);
    server_ = 0;
  }
  return "";
}

// Windows are found by their class and their _NET_WM_NAME, which Qt writes as
// UTF-8 whatever the game's locale; WM_NAME, which xdotool's --name reads,
// depends on it.
std::vector<std::string> XSession::windowsNamed(const std::string& name, Visibility visibility) const {
  std::vector<std::string> named;
  std::istringstream ids(
      run(std::string("xdotool search ") + (visibility == Visibility::Shown ? "--onlyvisible " : "") +
          "--class reppora"));
  for (std::string id; ids >> id;) {
    if (title(id).find(name) != std::string::npos) named.push_back(id);
  }
  return named;
}

std::string XSession::title(const std::string& window) const {
  const std::string line = run("LC_ALL=C xprop -notype -id " + window + " _NET_WM_NAME");
  const size_t open = line.find('"');
  const size_t close = line.rfind('"');
  if (open == std::string::npos || close <= open) return "";
  return unescaped(line.substr(open + 1, close - open - 1));
}

std::optional<std::string> XSession::waitForWindow(const std::string& name, std::chrono::milliseconds limit) const {
  std::vector<std::string> ids;
  bool found = waitUntil(
      [&] {
        ids = windowsNamed(name, Visibility::Shown);
        return !ids.empty();
      },
      limit);
  if (!found) return std::nullopt;
  return ids.front();
}

std::string XSession::whyNoWindow(pid_t game, const std::string& outputFile, const std::string& name) const {
  std::string why = "the game " + processState(game) + "; ";
  const std::vector<std::string> ids = windowsNamed(name, Visibility::Any);
  for (const std::string& id : ids) {
    std::string info = run("xwininfo -id " + id);
    size_t at = info.find("Map State: ");
    why += "a window named " + name + " (" + id + ") is " +
           (at == std::string::npos ? "gone" : info.substr(at + 11, info.find('\n', at) - at - 11)) + "; ";
  }
  if (ids.empty()) why += "no window is named " + name + "; ";
  return why + "it printed:\n" + tailOf(outputFile);
}

WindowRect XSession::client(const std::string& window) const {
  std::string info = run("xwininfo -id " + window);
  return {numberAfter(info, "Absolute upper-left X:"), numberAfter(info, "Absolute upper-left Y:"),
          numberAfter(info, "Width:"), numberAfter(info, "Height:")};
}

FrameExtents XSession::frame(const std::string& window) const {
  std::vector<int> n = cardinals(window, "_NET_FRAME_EXTENTS");
  if (n.size() != 4) return {};
  return {n[0], n[1], n[2], n[3]};
}

std::vector<int> XSession::cardinals(const std::string& window, const std::string& name) const {
  std::string line = property(window, name);
  size_t eq = line.find('=');
  if (eq == std::string::npos) return {};
  std::replace(line.begin(), line.end(), ',', ' ');
  std::istringstream in(line.substr(eq + 1));
  std::vector<int> numbers;
  for (int n; in >> n;) numbers.push_back(n);
  return numbers;
}

// The close button's way: the window manager is asked to close the window
// (_NET_CLOSE_WINDOW) and sends it WM_DELETE_WINDOW. A key chord such as
// Alt+F4 goes through the window manager's key grabs instead, which a
// loaded machine has been seen to miss.
void XSession::close(const std::string& window) const { run("wmctrl -i -c " + window); }

bool XSession::activate(const std::string& window) const {
  run("xdotool windowactivate " + window);
  return waitUntil([&] { return std::atol(run("xdotool getactivewindow").c_str()) == std::atol(window.c_str()); }, 2s);
}

std::string XSession::property(const std::string& window, const std::string& name) const {
  std::string line = run("xprop -id " + window + " " + name);
  return line.find("not found") != std::string::npos || line.find("no such atom") != std::string::npos ? "" : line;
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

