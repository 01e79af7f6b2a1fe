/*
 * Opens an SDL audio device and fills its buffers in a callback, from a music hook and at most one
 * effect. Other threads change the sources under the device's lock, which SDL also holds around
 * the callback, so a change falls between two buffers.
 */
#include "sound/sdl_mix.h"

#include <algorithm>
#include <cstring>

#include "sound/sdl_effect.h"
#include "sound/sdl_libraries.h"

SdlMix::SdlMix(int rate, int channels, int bufferFrames)
    : rate_(rate), channels_(channels), bufferFrames_(bufferFrames) {}

SdlMix::~SdlMix() { close(); }

bool SdlMix::open(Stream listener, void* data) {
  const SdlLibrary* sdl = sdlLibrary();
  if (!sdl || device_) return false;
  // Set before the device exists, so the first callback already finds its listener.
  listener_ = listener;
  listenerData_ = data;
  SDL_AudioSpec wanted{};
  wanted.freq = rate_;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = static_cast<Uint8>(channels_);
  wanted.samples = static_cast<Uint16>(bufferFrames_);
  wanted.callback = &SdlMix::mix;
  wanted.userdata = this;
  SDL_AudioSpec opened{};
  // The last argument, 0, allows no change of format: SDL converts for the hardware where needed,
  // and mix can count on AUDIO_S16SYS.
  device_ = sdl->SDL_OpenAudioDevice(nullptr, 0, &wanted, &opened, 0);
  if (!device_) return false;
  openedRate_ = opened.freq;
  openedFormat_ = opened.format;
  openedChannels_ = opened.channels;
  sdl->SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool SdlMix::opened(int& rate, uint16_t& format, int& channels) const {
  if (!device_) return false;
  rate = openedRate_;
  format = openedFormat_;
  channels = openedChannels_;
  return true;
}

void SdlMix::close() {
  if (!device_) return;
  // No callback runs once this returns, so the effect's fields are cleared without the lock.
  sdlLibrary()->SDL_CloseAudioDevice(device_);
  device_ = 0;
  effect_ = nullptr;
  effectBytes_ = 0;
}

void SdlMix::hookMusic(Stream hook, void* data) {
  lock();
  music_ = hook;
  musicData_ = data;
  unlock();
}

void SdlMix::play(const SdlEffect& effect) {
  lock();
  // Only the pointer is kept, so the effect must outlive its playing.
  effect_ = effect.samples();
  effectBytes_ = effect.bytes();
  unlock();
}

void SdlMix::setEffectsVolume(int volume) {
  lock();
  volume_ = std::clamp(volume, 0, kMaxVolume);
  unlock();
}

void SdlMix::lock() {
  if (device_) sdlLibrary()->SDL_LockAudioDevice(device_);
}

void SdlMix::unlock() {
  if (device_) sdlLibrary()->SDL_UnlockAudioDevice(device_);
}

// On SDL's audio thread, with the device's lock held.
void SdlMix::mix(void* self, unsigned char* stream, int bytes) {
  auto& m = *static_cast<SdlMix*>(self);
  std::memset(stream, 0, static_cast<size_t>(bytes));
  if (m.music_) m.music_(m.musicData_, stream, bytes);
  if (m.effectBytes_ > 0) {
    // With 5000 bytes left and buffers of 4096, the first call mixes 4096 and leaves 904; the next
    // mixes 904, and the rest of that buffer keeps only the music.
    const int n = std::min(m.effectBytes_, bytes);
    sdlLibrary()->SDL_MixAudioFormat(stream, m.effect_, AUDIO_S16SYS, static_cast<Uint32>(n), m.volume_);
    m.effect_ += n;
    m.effectBytes_ -= n;
  }
  if (m.listener_) m.listener_(m.listenerData_, stream, bytes);
}
