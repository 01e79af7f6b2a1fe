#pragma once
// A Host made of plain fields, for running games without a window (the
// autoplay tool, benchmarks, tests): a fixed date, the
// name dialog as a flag, music, effects and frames ignored. The check marks
// start on, as they do in the game window.

#include <stdexcept>
#include <string>

#include "core/host.h"

// The game's fatal-error box, thrown instead of ending the process.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PlainHost : public Host {
 public:
  std::string date = "26/12/18";
  bool nameEntry = false;
  bool bgm = true;
  bool sound = true;

  void setPauseItem(std::string_view, bool) override {}
  bool bgmChecked() const override { return bgm; }
  void setBgmChecked(bool on) override { bgm = on; }
  bool soundChecked() const override { return sound; }
  void setSoundChecked(bool on) override { sound = on; }
  void setTimer2Enabled(bool) override {}
  void showNameEntry(std::string_view) override { nameEntry = true; }
  bool nameEntryVisible() const override { return nameEntry; }
  void hideNameEntry() override { nameEntry = false; }
  void sendMusicCommand(std::string_view) override {}
  void playSoundFile(std::string_view) override {}
  void presentFrame() override {}
  std::string shortDate() override { return date; }
  [[noreturn]] void fatal(std::string_view message) override { throw FatalError(std::string(message)); }
};
