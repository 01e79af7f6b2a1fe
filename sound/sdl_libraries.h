#pragma once
// SDL, SDL_mixer and FluidSynth, loaded by the sound's own threads when the
// sound first needs each of them rather than with the program, whose first
// window then waits for none of their libraries. Every call of theirs in the
// sound code goes through these tables. SDL alone plays the effects and the
// MIDI music; FluidSynth is loaded only for a piece that must be synthesised,
// SDL_mixer only for music that its own decoders play.

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

struct SdlLibrary {
  decltype(&::SDL_SetHint) SDL_SetHint = nullptr;
  decltype(&::SDL_InitSubSystem) SDL_InitSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem = nullptr;
  decltype(&::SDL_TLSCleanup) SDL_TLSCleanup = nullptr;
  decltype(&::SDL_OpenAudioDevice) SDL_OpenAudioDevice = nullptr;
  decltype(&::SDL_CloseAudioDevice) SDL_CloseAudioDevice = nullptr;
  decltype(&::SDL_PauseAudioDevice) SDL_PauseAudioDevice = nullptr;
  decltype(&::SDL_LockAudioDevice) SDL_LockAudioDevice = nullptr;
  decltype(&::SDL_UnlockAudioDevice) SDL_UnlockAudioDevice = nullptr;
  decltype(&::SDL_MixAudioFormat) SDL_MixAudioFormat = nullptr;
  decltype(&::SDL_RWFromFile) SDL_RWFromFile = nullptr;
  decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem = nullptr;
  decltype(&::SDL_LoadWAV_RW) SDL_LoadWAV_RW = nullptr;
  decltype(&::SDL_FreeWAV) SDL_FreeWAV = nullptr;
  decltype(&::SDL_BuildAudioCVT) SDL_BuildAudioCVT = nullptr;
  decltype(&::SDL_ConvertAudio) SDL_ConvertAudio = nullptr;

  // ALSA's error handler, of the library SDL brings, when there.
  int (*snd_lib_error_set_handler)(void (*)(const char*, int, const char*, int, const char*, ...)) = nullptr;
};

struct MixerLibrary {
  decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice = nullptr;
  decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
  decltype(&::Mix_QuerySpec) Mix_QuerySpec = nullptr;
  decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
  decltype(&::Mix_SetPostMix) Mix_SetPostMix = nullptr;
  decltype(&::Mix_HookMusic) Mix_HookMusic = nullptr;
  decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
  decltype(&::Mix_Volume) Mix_Volume = nullptr;
  decltype(&::Mix_LoadMUS_RW) Mix_LoadMUS_RW = nullptr;
  decltype(&::Mix_FreeMusic) Mix_FreeMusic = nullptr;
  decltype(&::Mix_PlayMusic) Mix_PlayMusic = nullptr;
  decltype(&::Mix_PauseMusic) Mix_PauseMusic = nullptr;
  decltype(&::Mix_ResumeMusic) Mix_ResumeMusic = nullptr;
  decltype(&::Mix_VolumeMusic) Mix_VolumeMusic = nullptr;
};

struct FluidSynthLibrary {
  decltype(&::new_fluid_settings) new_fluid_settings = nullptr;
  decltype(&::delete_fluid_settings) delete_fluid_settings = nullptr;
  decltype(&::fluid_settings_setnum) fluid_settings_setnum = nullptr;
  decltype(&::fluid_settings_setint) fluid_settings_setint = nullptr;
  decltype(&::fluid_set_log_function) fluid_set_log_function = nullptr;
  decltype(&::new_fluid_synth) new_fluid_synth = nullptr;
  decltype(&::delete_fluid_synth) delete_fluid_synth = nullptr;
  decltype(&::fluid_synth_sfload) fluid_synth_sfload = nullptr;
  decltype(&::fluid_synth_set_gain) fluid_synth_set_gain = nullptr;
  decltype(&::fluid_synth_get_sfont) fluid_synth_get_sfont = nullptr;
  decltype(&::fluid_sfont_get_preset) fluid_sfont_get_preset = nullptr;
  decltype(&::fluid_synth_write_s16) fluid_synth_write_s16 = nullptr;
  decltype(&::fluid_synth_get_active_voice_count) fluid_synth_get_active_voice_count = nullptr;
  decltype(&::new_fluid_player) new_fluid_player = nullptr;
  decltype(&::delete_fluid_player) delete_fluid_player = nullptr;
  decltype(&::fluid_player_add_mem) fluid_player_add_mem = nullptr;
  decltype(&::fluid_player_play) fluid_player_play = nullptr;
  decltype(&::fluid_player_get_status) fluid_player_get_status = nullptr;

  // OpenMP's team size, of the library FluidSynth brings, when there.
  void (*omp_set_num_threads)(int) = nullptr;
};

// Each library is loaded by the first call for it, from any thread; null
// when it or one of its functions is missing, and what needs it then stays
// silent.
const SdlLibrary* sdlLibrary();
const MixerLibrary* mixerLibrary();
const FluidSynthLibrary* fluidSynthLibrary();
