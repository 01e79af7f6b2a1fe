#pragma once
// The host of the right-hand well in the window: the window's おんがく and
// 音 switches hold for it as for the left one, though it never sets them
// nor the pause item (the left well does); its effects sound through the
// window's output, while the music is the left well's alone; her date
// remarks read the window's date.

#include <string>

#include "core/host.h"
#include "platform/plain_host.h"

class SecondWellHost : public PlainHost {
 public:
  SecondWellHost(const MenuMarks& window, SoundOutput& sound, std::string date)
      : window_(window), sound_(sound) {
    this->date = std::move(date);
  }

  bool bgmChecked() const override { return window_.bgmChecked(); }
  bool soundChecked() const override { return window_.soundChecked(); }
  void setBgmChecked(bool) override {}
  void setSoundChecked(bool) override {}
  void playSoundFile(std::string_view file) override { sound_.playSoundFile(file); }

 private:
  const MenuMarks& window_;
  SoundOutput& sound_;
};
