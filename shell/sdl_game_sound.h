#pragma once
// The game's sound: its music commands and effects played on SDL's device and
// written to the harness's sound log under the tick that made them.

#include <string>

#include "core/host.h"
#include "sound/sdl_audio.h"

class DemoDriver;
class Harness;

class GameSound : public SoundOutput {
 public:
  GameSound(std::string programDir, Harness& harness, const DemoDriver& demo)
      : audio_(std::move(programDir)), harness_(harness), demo_(demo) {}

  void sendMusicCommand(std::string_view command) override;
  void playSoundFile(std::string_view file) override;
  SdlAudio& audio() { return audio_; }

 private:
  SdlAudio audio_;
  Harness& harness_;
  const DemoDriver& demo_;
};
