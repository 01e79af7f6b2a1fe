#include "sound/sdl_effect.h"

#include <cstdlib>
#include <cstring>

#include "sound/sdl_libraries.h"

namespace {

using Buffer = std::unique_ptr<Uint8, decltype(&std::free)>;

bool sameFormat(const SDL_AudioSpec& from, int rate, int channels) {
  return from.format == AUDIO_S16SYS && from.channels == channels && from.freq == rate;
}

// As Mix_LoadWAV: the read bytes, cut to whole samples of the file's format,
// are moved to a buffer zeroed to the converter's largest output (the read
// ones are freed) and converted there. Null when they cannot be; `length`
// is then the converted length.
Buffer convert(const SdlLibrary& sdl, const SDL_AudioSpec& from, Uint8*& data, Uint32& length, int rate,
               int channels) {
  Buffer none(nullptr, &std::free);
  SDL_AudioCVT cvt;
  if (sdl.SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, AUDIO_S16SYS,
                            static_cast<Uint8>(channels), rate) < 0)
    return none;
  const int sampleSize = ((from.format & 0xFF) / 8) * from.channels;
  cvt.len = static_cast<int>(length) & ~(sampleSize - 1);
  Buffer converted(static_cast<Uint8*>(std::calloc(1, static_cast<size_t>(cvt.len) * cvt.len_mult)), &std::free);
  if (!converted) return none;
  std::memcpy(converted.get(), data, static_cast<size_t>(cvt.len));
  sdl.SDL_FreeWAV(data);
  data = nullptr;
  cvt.buf = converted.get();
  if (sdl.SDL_ConvertAudio(&cvt) < 0) return none;
  length = static_cast<Uint32>(cvt.len_cvt);
  return converted;
}

}  // namespace

// The samples are kept in a buffer of their own length, so that the room the
// converter needed is given back at once.
std::unique_ptr<SdlEffect> SdlEffect::load(const std::string& path, int rate, int channels) {
  const SdlLibrary* sdl = sdlLibrary();
  if (!sdl) return nullptr;
  SDL_RWops* file = sdl->SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!sdl->SDL_LoadWAV_RW(file, 1, &wav, &data, &length)) return nullptr;
  const bool asRead = sameFormat(wav, rate, channels);
  Buffer converted(nullptr, &std::free);
  if (!asRead) converted = convert(*sdl, wav, data, length, rate, channels);
  const Uint8* samples = asRead ? data : converted.get();
  const Uint32 frame = 2 * static_cast<Uint32>(channels);
  length = length / frame * frame;
  std::unique_ptr<SdlEffect> effect;
  if (samples && length > 0) {
    effect.reset(new SdlEffect);
    effect->samples_.assign(samples, samples + length);
    effect->chunk_ = {0, effect->samples_.data(), length, MIX_MAX_VOLUME};
  }
  sdl->SDL_FreeWAV(data);
  return effect;
}
