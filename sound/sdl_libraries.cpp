#include "sound/sdl_libraries.h"

#include <dlfcn.h>

namespace {

// The libraries of the versions whose headers the game is built with.
constexpr const char* kSdl = "libSDL2-2.0.so.0";
constexpr const char* kMixer = "libSDL2_mixer-2.0.so.0";
constexpr const char* kFluidSynth = "libfluidsynth.so.3";

template <typename Function>
bool found(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  return out != nullptr;
}

bool findSdl(void* s, SdlLibrary& t) {
  return found(s, "SDL_SetHint", t.SDL_SetHint) && found(s, "SDL_InitSubSystem", t.SDL_InitSubSystem) &&
         found(s, "SDL_QuitSubSystem", t.SDL_QuitSubSystem) && found(s, "SDL_TLSCleanup", t.SDL_TLSCleanup) &&
         found(s, "SDL_OpenAudioDevice", t.SDL_OpenAudioDevice) &&
         found(s, "SDL_CloseAudioDevice", t.SDL_CloseAudioDevice) &&
         found(s, "SDL_PauseAudioDevice", t.SDL_PauseAudioDevice) &&
         found(s, "SDL_LockAudioDevice", t.SDL_LockAudioDevice) &&
         found(s, "SDL_UnlockAudioDevice", t.SDL_UnlockAudioDevice) &&
         found(s, "SDL_MixAudioFormat", t.SDL_MixAudioFormat) && found(s, "SDL_RWFromFile", t.SDL_RWFromFile) &&
         found(s, "SDL_RWFromConstMem", t.SDL_RWFromConstMem) && found(s, "SDL_LoadWAV_RW", t.SDL_LoadWAV_RW) &&
         found(s, "SDL_FreeWAV", t.SDL_FreeWAV) && found(s, "SDL_BuildAudioCVT", t.SDL_BuildAudioCVT) &&
         found(s, "SDL_ConvertAudio", t.SDL_ConvertAudio);
}

bool findMixer(void* m, MixerLibrary& t) {
  return found(m, "Mix_OpenAudioDevice", t.Mix_OpenAudioDevice) && found(m, "Mix_CloseAudio", t.Mix_CloseAudio) &&
         found(m, "Mix_QuerySpec", t.Mix_QuerySpec) && found(m, "Mix_AllocateChannels", t.Mix_AllocateChannels) && found(m, "Mix_SetPostMix", t.Mix_SetPostMix) &&
         found(m, "Mix_HookMusic", t.Mix_HookMusic) && found(m, "Mix_PlayChannel", t.Mix_PlayChannel) &&
         found(m, "Mix_Volume", t.Mix_Volume) && found(m, "Mix_LoadMUS_RW", t.Mix_LoadMUS_RW) &&
         found(m, "Mix_FreeMusic", t.Mix_FreeMusic) && found(m, "Mix_PlayMusic", t.Mix_PlayMusic) &&
         found(m, "Mix_PauseMusic", t.Mix_PauseMusic) && found(m, "Mix_ResumeMusic", t.Mix_ResumeMusic) &&
         found(m, "Mix_VolumeMusic", t.Mix_VolumeMusic);
}

bool findFluidSynth(void* f, FluidSynthLibrary& t) {
  return found(f, "new_fluid_settings", t.new_fluid_settings) &&
         found(f, "delete_fluid_settings", t.delete_fluid_settings) &&
         found(f, "fluid_settings_setnum", t.fluid_settings_setnum) &&
         found(f, "fluid_settings_setint", t.fluid_settings_setint) &&
         found(f, "fluid_set_log_function", t.fluid_set_log_function) &&
         found(f, "new_fluid_synth", t.new_fluid_synth) && found(f, "delete_fluid_synth", t.delete_fluid_synth) &&
         found(f, "fluid_synth_sfload", t.fluid_synth_sfload) &&
         found(f, "fluid_synth_set_gain", t.fluid_synth_set_gain) &&
         found(f, "fluid_synth_get_sfont", t.fluid_synth_get_sfont) &&
         found(f, "fluid_sfont_get_preset", t.fluid_sfont_get_preset) &&
         found(f, "fluid_synth_write_s16", t.fluid_synth_write_s16) &&
         found(f, "fluid_synth_get_active_voice_count", t.fluid_synth_get_active_voice_count) &&
         found(f, "new_fluid_player", t.new_fluid_player) && found(f, "delete_fluid_player", t.delete_fluid_player) &&
         found(f, "fluid_player_add_mem", t.fluid_player_add_mem) &&
         found(f, "fluid_player_play", t.fluid_player_play) &&
         found(f, "fluid_player_get_status", t.fluid_player_get_status);
}

// A handle's look-up also searches the libraries it brought.
const SdlLibrary* loadSdl() {
  static SdlLibrary table;
  void* sdl = dlopen(kSdl, RTLD_NOW | RTLD_LOCAL);
  if (!sdl || !findSdl(sdl, table)) return nullptr;
  found(sdl, "snd_lib_error_set_handler", table.snd_lib_error_set_handler);
  return &table;
}

const MixerLibrary* loadMixer() {
  static MixerLibrary table;
  void* mixer = dlopen(kMixer, RTLD_NOW | RTLD_LOCAL);
  return mixer && findMixer(mixer, table) ? &table : nullptr;
}

const FluidSynthLibrary* loadFluidSynth() {
  static FluidSynthLibrary table;
  void* fluid = dlopen(kFluidSynth, RTLD_NOW | RTLD_LOCAL);
  if (!fluid || !findFluidSynth(fluid, table)) return nullptr;
  found(fluid, "omp_set_num_threads", table.omp_set_num_threads);
  return &table;
}

}  // namespace

const SdlLibrary* sdlLibrary() {
  static const SdlLibrary* const loaded = loadSdl();
  return loaded;
}

const MixerLibrary* mixerLibrary() {
  static const MixerLibrary* const loaded = loadMixer();
  return loaded;
}

const FluidSynthLibrary* fluidSynthLibrary() {
  static const FluidSynthLibrary* const loaded = loadFluidSynth();
  return loaded;
}
