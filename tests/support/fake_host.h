#pragma once
// A Host made of plain fields: tests set keys and read what the game asked of
// the window, the sound system and the fatal-error box.

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"

struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FakeHost : public Host {
 public:
  std::set<Key> held;
  std::string pauseCaption;
  bool pauseVisible = false;
  bool bgm = true;
  bool sound = true;
  bool timer2 = false;
  bool nameEntry = false;
  std::string rankMessage;
  std::string date = "26/12/18";
  std::vector<std::string> music;    // music commands in order
  std::vector<std::string> effects;  // sound files in order
  int frames = 0;

  bool keyDown(Key key) override { return held.count(key) > 0; }
  void setPauseItem(std::string_view caption, bool visible) override {
    pauseCaption = caption;
    pauseVisible = visible;
  }
  bool bgmChecked() const override { return bgm; }
  void setBgmChecked(bool on) override { bgm = on; }
  bool soundChecked() const override { return sound; }
  void setSoundChecked(bool on) override { sound = on; }
  void setTimer2Enabled(bool on) override { timer2 = on; }
  void showNameEntry(std::string_view message) override {
    nameEntry = true;
    rankMessage = message;
  }
  bool nameEntryVisible() const override { return nameEntry; }
  void hideNameEntry() override { nameEntry = false; }
  void sendMusicCommand(std::string_view command) override { music.emplace_back(command); }
  void playSoundFile(std::string_view file) override { effects.emplace_back(file); }
  void presentFrame() override { ++frames; }
  std::string shortDate() override { return date; }
  [[noreturn]] void fatal(std::string_view message) override { throw FatalError(std::string(message)); }
};
