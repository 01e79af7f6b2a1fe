#pragma once
// The plain host that also keeps what the game asked of the window, the
// sound system and the name dialog, for tests to read.

#include <string>
#include <vector>

#include "platform/plain_host.h"

class FakeHost : public PlainHost {
 public:
  std::string pauseCaption;
  bool pauseVisible = false;
  bool timer2 = false;
  std::string rankMessage;
  std::vector<std::string> music;    // music commands in order
  std::vector<std::string> effects;  // sound files in order
  int frames = 0;

  void setPauseItem(std::string_view caption, bool visible) override {
    pauseCaption = caption;
    pauseVisible = visible;
  }
  void setTimer2Enabled(bool on) override { timer2 = on; }
  void showNameEntry(std::string_view message) override {
    PlainHost::showNameEntry(message);
    rankMessage = message;
  }
  void sendMusicCommand(std::string_view command) override { music.emplace_back(command); }
  void playSoundFile(std::string_view file) override { effects.emplace_back(file); }
  void presentFrame() override { ++frames; }
};
