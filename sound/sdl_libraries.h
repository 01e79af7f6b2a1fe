#pragma once
// SDL_mixer and FluidSynth, loaded by the sound's own threads when the sound
// first needs them rather than with the program, whose first window then
// waits for none of their libraries. Every call of theirs in the sound code
// goes through this table. SDL itself is linked with the program.

#include <SDL_mixer.h>
#include <fluidsynth.h>

struct SoundLibraries {
  decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice = nullptr;
  decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
  decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
  decltype(&::Mix_SetPostMix) Mix_SetPostMix = nullptr;
  decltype(&::Mix_HookMusic) Mix_HookMusic = nullptr;
  decltype(&::Mix_LoadWAV) Mix_LoadWAV = nullptr;
  decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
  decltype(&::Mix_Volume) Mix_Volume = nullptr;
  decltype(&::Mix_LoadMUS_RW) Mix_LoadMUS_RW = nullptr;
  decltype(&::Mix_FreeMusic) Mix_FreeMusic = nullptr;
  decltype(&::Mix_PlayMusic) Mix_PlayMusic = nullptr;
  decltype(&::Mix_PauseMusic) Mix_PauseMusic = nullptr;
  decltype(&::Mix_ResumeMusic) Mix_ResumeMusic = nullptr;
  decltype(&::Mix_VolumeMusic) Mix_VolumeMusic = nullptr;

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

  // Of the libraries they bring, when there: OpenMP's team size and ALSA's
  // error handler.
  void (*omp_set_num_threads)(int) = nullptr;
  int (*snd_lib_error_set_handler)(void (*)(const char*, int, const char*, int, const char*, ...)) = nullptr;
};

// The libraries, loaded by the first call from any thread; null when one of
// them or one of their functions is missing, and the sound then stays
// silent.
const SoundLibraries* soundLibraries();
