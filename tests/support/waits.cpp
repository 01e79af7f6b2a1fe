#include "support/waits.h"

#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>

using namespace std::chrono_literals;

// What is waited for here (a property, a file, a child's end) sends the
// tests no event of its own, so it is looked at every few milliseconds.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return condition();
}

bool waitForExit(pid_t pid, std::chrono::milliseconds limit, int& status) {
  return waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit);
}

std::string processState(pid_t pid) {
  siginfo_t info{};
  if (pid <= 0 || waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) != 0) return "is not running";
  if (info.si_pid == 0) return "still runs";
  if (info.si_code == CLD_EXITED) return "ended with " + std::to_string(info.si_status);
  return "was killed by signal " + std::to_string(info.si_status);
}

std::string tailOf(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  return text.size() > bytes ? "..." + text.substr(text.size() - bytes) : text;
}
