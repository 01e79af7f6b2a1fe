#pragma once
// An X server of its own (Xvfb, 1024 x 768 unless told, on the first free display from
// :100 up) with the openbox window manager, or none until a test starts it,
// for tests of the game in real windows. Every wait has a deadline on a steady clock.
// Everything the session starts runs in a folder of its own (its own home,
// settings, data, runtime and temporary folders) and is killed with the test
// binary, however that ends.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "support/test_folder.h"
#include "support/waits.h"

struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

enum class WindowManager { Openbox, None };

struct ScreenSize {
  int width = 1024, height = 768;
};

class XSession {
 public:
  explicit XSession(WindowManager manager = WindowManager::Openbox, ScreenSize screen = {});
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Empty when the server and the window manager are up; else what failed.
  const std::string& error() const { return error_; }
  // Starts openbox on a session made without a window manager; it takes in
  // the windows already shown. Empty once it is ready; else what failed.
  std::string startWindowManager();
  const std::string& display() const { return display_; }
  // The session's own folder, removed when the session ends.
  const TestFolder& folder() const { return *folder_; }

  // Runs a shell command on this display and returns its standard output.
  std::string run(const std::string& command) const;
  // Starts a command on this display in a process group of its own, with the
  // session's folders as its home, settings, data, runtime and temporary
  // folders.
  pid_t spawn(const std::string& command) const;

  // Keys held down repeat after `delayMs` at `perSecond`; 0 turns the
  // repeat off, so that a key held for however long is one press.
  void setKeyRepeat(int delayMs, int perSecond = 0) const;

  // The id of the first visible window whose name matches, once there is one.
  // A sanitizer build starting under full load takes several seconds.
  std::optional<std::string> waitForWindow(const std::string& name,
                                           std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
  // Why a window did not show: whether the game still runs, what it printed
  // to `outputFile`, and which windows of that name exist but are not shown.
  std::string whyNoWindow(pid_t game, const std::string& outputFile, const std::string& name) const;
  // The client area as the X server has it, and the frame the window manager
  // put around it (_NET_FRAME_EXTENTS; zero while it has none).
  WindowRect client(const std::string& window) const;
  FrameExtents frame(const std::string& window) const;
  // Asks the window manager to close the window, as its close button does.
  void close(const std::string& window) const;
  // Makes the window the active one; false when the window manager did not.
  bool activate(const std::string& window) const;
  // The xprop line of a property, "" when the window has none.
  std::string property(const std::string& window, const std::string& name) const;
  // The numbers of a CARDINAL property, none when the window has none.
  std::vector<int> cardinals(const std::string& window, const std::string& name) const;

 private:
  static constexpr int kFirstDisplay = 100;
  enum class Visibility { Shown, Any };

  // The display of the server started, "" when none started.
  std::string startServer(ScreenSize screen);
  // The game's windows whose title contains `name`.
  std::vector<std::string> windowsNamed(const std::string& name, Visibility visibility) const;
  // A window's _NET_WM_NAME as UTF-8, "" when it has none.
  std::string title(const std::string& window) const;

  std::unique_ptr<TestFolder> folder_;
  std::string error_;
  std::string display_;
  pid_t server_ = 0;
  pid_t windowManager_ = 0;
};

// Ends a process group started with XSession::spawn.
void stopGroup(pid_t pid);
