/*
 * Opens three shared libraries at run time and fills a table of function pointers for each. A
 * public accessor calls its load function once, which opens the library with dlopen, has a find
 * function look up the required names, and returns the table's address only when all of them were
 * found. The outcome, null included, stays in a function-local static for the rest of the run, so
 * callers test the pointer first. The three loads are independent: one can fail while the others
 * work.
 */
#include "sound/sdl_libraries.h"

#include <dlfcn.h>

#include "core/library_symbol.h"

namespace {

// The libraries of the versions whose headers the game is built with.
constexpr const char* kSdl = "libSDL2-2.0.so.0";
constexpr const char* kMixer = "libSDL2_mixer-2.0.so.0";
constexpr const char* kFluidSynth = "libfluidsynth.so.3";

// The chain stops at the first name not found, so a false result can leave the table partly
// filled; loadSdl then returns null and no caller sees it. A required function added to SdlLibrary
// needs its look-up here too, or its pointer stays null although the load succeeds.
bool findSdl(void* s, SdlLibrary& t) {
  return foundSymbol(s, "SDL_SetHint", t.SDL_SetHint) && foundSymbol(s, "SDL_InitSubSystem", t.SDL_InitSubSystem) &&
         foundSymbol(s, "SDL_QuitSubSystem", t.SDL_QuitSubSystem) && foundSymbol(s, "SDL_TLSCleanup", t.SDL_TLSCleanup) &&
         foundSymbol(s, "SDL_OpenAudioDevice", t.SDL_OpenAudioDevice) &&
         foundSymbol(s, "SDL_CloseAudioDevice", t.SDL_CloseAudioDevice) &&
         foundSymbol(s, "SDL_PauseAudioDevice", t.SDL_PauseAudioDevice) &&
         foundSymbol(s, "SDL_LockAudioDevice", t.SDL_LockAudioDevice) &&
         foundSymbol(s, "SDL_UnlockAudioDevice", t.SDL_UnlockAudioDevice) &&
         foundSymbol(s, "SDL_MixAudioFormat", t.SDL_MixAudioFormat) && foundSymbol(s, "SDL_RWFromFile", t.SDL_RWFromFile) &&
         foundSymbol(s, "SDL_RWFromConstMem", t.SDL_RWFromConstMem) && foundSymbol(s, "SDL_LoadWAV_RW", t.SDL_LoadWAV_RW) &&
         foundSymbol(s, "SDL_FreeWAV", t.SDL_FreeWAV) && foundSymbol(s, "SDL_BuildAudioCVT", t.SDL_BuildAudioCVT) &&
         foundSymbol(s, "SDL_ConvertAudio", t.SDL_ConvertAudio);
}

// Every pointer of MixerLibrary is required, so a library lacking just one of these names counts
// as no SDL_mixer at all.
bool findMixer(void* m, MixerLibrary& t) {
  return foundSymbol(m, "Mix_OpenAudioDevice", t.Mix_OpenAudioDevice) && foundSymbol(m, "Mix_CloseAudio", t.Mix_CloseAudio) &&
         foundSymbol(m, "Mix_QuerySpec", t.Mix_QuerySpec) && foundSymbol(m, "Mix_AllocateChannels", t.Mix_AllocateChannels) && foundSymbol(m, "Mix_SetPostMix", t.Mix_SetPostMix) &&
         foundSymbol(m, "Mix_HookMusic", t.Mix_HookMusic) && foundSymbol(m, "Mix_PlayChannel", t.Mix_PlayChannel) &&
         foundSymbol(m, "Mix_Volume", t.Mix_Volume) && foundSymbol(m, "Mix_LoadMUS_RW", t.Mix_LoadMUS_RW) &&
         foundSymbol(m, "Mix_FreeMusic", t.Mix_FreeMusic) && foundSymbol(m, "Mix_PlayMusic", t.Mix_PlayMusic) &&
         foundSymbol(m, "Mix_PauseMusic", t.Mix_PauseMusic) && foundSymbol(m, "Mix_ResumeMusic", t.Mix_ResumeMusic) &&
         foundSymbol(m, "Mix_VolumeMusic", t.Mix_VolumeMusic);
}

// omp_set_num_threads is not in this chain, because its absence must not fail the load.
bool findFluidSynth(void* f, FluidSynthLibrary& t) {
  return foundSymbol(f, "new_fluid_settings", t.new_fluid_settings) &&
         foundSymbol(f, "delete_fluid_settings", t.delete_fluid_settings) &&
         foundSymbol(f, "fluid_settings_setnum", t.fluid_settings_setnum) &&
         foundSymbol(f, "fluid_settings_setint", t.fluid_settings_setint) &&
         foundSymbol(f, "fluid_set_log_function", t.fluid_set_log_function) &&
         foundSymbol(f, "new_fluid_synth", t.new_fluid_synth) && foundSymbol(f, "delete_fluid_synth", t.delete_fluid_synth) &&
         foundSymbol(f, "fluid_synth_sfload", t.fluid_synth_sfload) &&
         foundSymbol(f, "fluid_synth_set_gain", t.fluid_synth_set_gain) &&
         foundSymbol(f, "fluid_synth_get_sfont", t.fluid_synth_get_sfont) &&
         foundSymbol(f, "fluid_sfont_get_preset", t.fluid_sfont_get_preset) &&
         foundSymbol(f, "fluid_synth_write_s16", t.fluid_synth_write_s16) &&
         foundSymbol(f, "fluid_synth_get_active_voice_count", t.fluid_synth_get_active_voice_count) &&
         foundSymbol(f, "new_fluid_player", t.new_fluid_player) && foundSymbol(f, "delete_fluid_player", t.delete_fluid_player) &&
         foundSymbol(f, "fluid_player_add_mem", t.fluid_player_add_mem) &&
         foundSymbol(f, "fluid_player_play", t.fluid_player_play) &&
         foundSymbol(f, "fluid_player_get_status", t.fluid_player_get_status);
}

// A handle's look-up also searches the libraries it brought.
const SdlLibrary* loadSdl() {
  static SdlLibrary table;
  // RTLD_NOW resolves the library's functions here, so an unresolved one fails the load instead of
  // a later call. RTLD_LOCAL keeps its names from resolving those of libraries loaded afterwards.
  // The handle stays open after success, since the table's pointers lead into the library.
  void* sdl = dlopen(kSdl, RTLD_NOW | RTLD_LOCAL);
  if (!sdl || !findSdl(sdl, table)) return nullptr;
  // The result is ignored: SDL is usable without ALSA, so callers test this pointer before calling
  // it.
  foundSymbol(sdl, "snd_lib_error_set_handler", table.snd_lib_error_set_handler);
  return &table;
}

const MixerLibrary* loadMixer() {
  static MixerLibrary table;
  void* mixer = dlopen(kMixer, RTLD_NOW | RTLD_LOCAL);
  // The && binds tighter than the ?:, so the look-ups run only on a non-null handle, and either
  // failure gives null.
  return mixer && findMixer(mixer, table) ? &table : nullptr;
}

const FluidSynthLibrary* loadFluidSynth() {
  static FluidSynthLibrary table;
  void* fluid = dlopen(kFluidSynth, RTLD_NOW | RTLD_LOCAL);
  if (!fluid || !findFluidSynth(fluid, table)) return nullptr;
  foundSymbol(fluid, "omp_set_num_threads", table.omp_set_num_threads);
  return &table;
}

}  // namespace

const SdlLibrary* sdlLibrary() {
  // Threads arriving together wait until the first has finished loadSdl, so none sees a
  // half-filled table. A null result is kept as well: a failed load is not tried again.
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
