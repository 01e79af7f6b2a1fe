#pragma once
// The audio device, mixed by the sound's own mixer exactly as SDL_mixer
// mixes it with one channel, so that it writes the same samples: each buffer
// starts silent, the music's hook writes the music into it, the effect
// playing is added over that with SDL's mixing at the effects' volume, and a
// listener then sees the buffer as the device plays it. A new effect cuts
// off the one playing; closing the device ends it. The music's hook and the
// volume stay set while the device is closed and opened again.
//
// Opened and closed from one thread; the other calls may come from any
// thread, and wait for a buffer being mixed to be done.

#include <cstdint>

class SdlEffect;

class SdlMix {
 public:
  using Stream = void (*)(void* data, unsigned char* stream, int bytes);
  // SDL_mixer's full volume, the effects' volume at 100 %.
  static constexpr int kMaxVolume = 128;

  // The format the device is opened with: 16-bit samples of the machine's
  // byte order.
  SdlMix(int rate, int channels, int bufferFrames);
  ~SdlMix();
  SdlMix(const SdlMix&) = delete;
  SdlMix& operator=(const SdlMix&) = delete;

  // False when SDL or a device is missing.
  bool open(Stream listener, void* data);
  void close();
  // The format the device plays in, while it is open.
  bool opened(int& rate, uint16_t& format, int& channels) const;
  // The music written into each buffer, or none (null).
  void hookMusic(Stream hook, void* data);
  // Plays `effect` from its start; it is kept until another plays or the
  // device closes.
  void play(const SdlEffect& effect);
  // 0 to kMaxVolume.
  void setEffectsVolume(int volume);

 private:
  static void mix(void* self, unsigned char* stream, int bytes);
  void lock();
  void unlock();

  const int rate_;
  const int channels_;
  const int bufferFrames_;
  uint32_t device_ = 0;
  int openedRate_ = 0;
  uint16_t openedFormat_ = 0;
  int openedChannels_ = 0;
  // Guarded by the device's lock while it is open.
  Stream music_ = nullptr;
  void* musicData_ = nullptr;
  Stream listener_ = nullptr;
  void* listenerData_ = nullptr;
  const uint8_t* effect_ = nullptr;  // the next bytes of the effect playing
  int effectBytes_ = 0;              // left of it
  int volume_ = kMaxVolume;
};
