#include "sound/sdl_effect.h"

#include <cstring>

#include "sound/sdl_libraries.h"

namespace {

// As Mix_LoadWAV: the read bytes are cut to whole samples of the file's
// format, in a buffer zeroed to the converter's largest output.
bool convert(const SdlLibrary& sdl, const SDL_AudioSpec& from, std::vector<uint8_t>& samples, int rate,
             int channels) {
  if (from.format == AUDIO_S16SYS && from.channels == channels && from.freq == rate) return true;
  SDL_AudioCVT cvt;
  if (sdl.SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, AUDIO_S16SYS,
                            static_cast<Uint8>(channels), rate) < 0)
    return false;
  const int sampleSize = ((from.format & 0xFF) / 8) * from.channels;
  cvt.len = static_cast<int>(samples.size()) & ~(sampleSize - 1);
  std::vector<uint8_t> converted(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
  std::memcpy(converted.data(), samples.data(), static_cast<size_t>(cvt.len));
  cvt.buf = converted.data();
  if (sdl.SDL_ConvertAudio(&cvt) < 0) return false;
  converted.resize(static_cast<size_t>(cvt.len_cvt));
  samples = std::move(converted);
  return true;
}

}  // namespace

std::unique_ptr<SdlEffect> SdlEffect::load(const std::string& path, int rate, int channels) {
  const SdlLibrary* sdl = sdlLibrary();
  if (!sdl) return nullptr;
  SDL_RWops* file = sdl->SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!sdl->SDL_LoadWAV_RW(file, 1, &spec, &data, &length)) return nullptr;
  std::vector<uint8_t> samples(data, data + length);
  sdl->SDL_FreeWAV(data);
  if (!convert(*sdl, spec, samples, rate, channels)) return nullptr;
  const size_t frame = 2 * static_cast<size_t>(channels);
  samples.resize(samples.size() / frame * frame);
  if (samples.empty()) return nullptr;
  std::unique_ptr<SdlEffect> effect(new SdlEffect);
  effect->samples_ = std::move(samples);
  effect->chunk_ = {0, effect->samples_.data(), static_cast<Uint32>(effect->samples_.size()), MIX_MAX_VOLUME};
  return effect;
}
