#pragma once
// A sound effect read from its WAV file and converted to the device's
// format, as SDL_mixer's Mix_LoadWAV reads and converts one, so that it
// plays the same samples: SDL's WAV reader, then SDL's converter when the
// file's format, channels or rate are not the device's. The samples end at
// the last whole frame, as SDL_mixer cuts a chunk before it plays it.

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SdlEffect {
 public:
  // Null when the file is missing, is not a WAV file SDL reads, cannot be
  // converted, or holds no whole frame.
  static std::unique_ptr<SdlEffect> load(const std::string& path, int rate, int channels);

  const uint8_t* samples() const { return samples_.data(); }
  int bytes() const { return static_cast<int>(samples_.size()); }
  // The same samples as a chunk for SDL_mixer, which does not own them.
  Mix_Chunk* chunk() { return &chunk_; }

 private:
  std::vector<uint8_t> samples_;
  Mix_Chunk chunk_{};
};
