#include "sound/sdl_audio_midi.h"

#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fluidsynth.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// The synthesiser loads the sound font's samples and mixes its voices with
// OpenMP teams as large as the machine, whose idle threads then spin for a
// while. Each thread that calls it asks for teams of one instead, so no other
// thread is started. The call is found at run time so that nothing else of
// OpenMP is needed; the setting belongs to the calling thread.
void oneOpenMpThread() {
  thread_local bool done = false;
  if (done) return;
  done = true;
  void* setter = dlsym(RTLD_DEFAULT, "omp_set_num_threads");
  if (setter) reinterpret_cast<void (*)(int)>(setter)(1);
}

}  // namespace

SdlMidi::SdlMidi(std::string soundFont) : soundFont_(std::move(soundFont)), gain_(kGain) {
  worker_ = std::thread([this] { load(); });
}

SdlMidi::~SdlMidi() {
  if (worker_.joinable()) worker_.join();
  // Unhooking waits for a callback that is running to finish.
  if (hooked_) Mix_HookMusic(nullptr, nullptr);
  freeVoice(live_);
  freeVoice({spare_, nullptr});
  if (fontHolder_) delete_fluid_synth(fontHolder_);
  if (settings_) delete_fluid_settings(settings_);
  if (holderSettings_) delete_fluid_settings(holderSettings_);
}

bool SdlMidi::isMidi(const std::vector<char>& bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "MThd", 4) == 0;
}

fluid_settings_t* SdlMidi::baseSettings() {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  return settings;
}

fluid_settings_t* SdlMidi::newSettings() {
  fluid_settings_t* settings = baseSettings();
  fluid_settings_setint(settings, "synth.polyphony", kVoices);
  return settings;
}

// The font's holder never plays, so it has a single voice and no effects,
// whose buffers would be most of a synthesiser's memory.
//
// A synthesiser made before the font is added to it warns once for each
// channel that it has no instrument; the game reports nothing of its music.
void SdlMidi::load() {
  std::error_code error;
  if (!std::filesystem::exists(soundFont_, error)) return;
  oneOpenMpThread();
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  settings_ = newSettings();
  holderSettings_ = baseSettings();
  fluid_settings_setint(holderSettings_, "synth.polyphony", 1);
  fluid_settings_setint(holderSettings_, "synth.reverb.active", 0);
  fluid_settings_setint(holderSettings_, "synth.chorus.active", 0);
  fluid_synth_t* holder = new_fluid_synth(holderSettings_);
  if (!holder) return;
  int id = fluid_synth_sfload(holder, soundFont_.c_str(), 0);
  if (id == FLUID_FAILED) {
    delete_fluid_synth(holder);
    return;
  }
  fontHolder_ = holder;
  font_ = fluid_synth_get_sfont_by_id(holder, id);
  spare_ = makeSynth();
}

bool SdlMidi::open(const std::vector<char>& bytes) {
  if (worker_.joinable()) worker_.join();
  if (!font_) return false;
  piece_ = bytes;
  if (!freshStart()) return false;
  if (!hooked_) Mix_HookMusic(&SdlMidi::mix, this);
  hooked_ = true;
  return true;
}

fluid_synth_t* SdlMidi::makeSynth() {
  oneOpenMpThread();
  std::lock_guard<std::mutex> hold(fontLock_);
  fluid_synth_t* synth = new_fluid_synth(settings_);
  if (!synth) return nullptr;
  fluid_synth_add_sfont(synth, font_);
  fluid_synth_program_reset(synth);
  fluid_synth_set_gain(synth, kGain);
  return synth;
}

// The font stays with its holder, which outlives every voice.
void SdlMidi::freeVoice(Voice v) {
  std::lock_guard<std::mutex> hold(fontLock_);
  if (v.player) delete_fluid_player(v.player);
  if (!v.synth) return;
  fluid_synth_remove_sfont(v.synth, font_);
  delete_fluid_synth(v.synth);
}

// The synthesiser made in advance takes the piece; the one that played is
// freed, and the next one made, on the worker thread, since either can take
// longer than a tick allows. The worker from the last start has long
// finished.
bool SdlMidi::freshStart() {
  if (worker_.joinable()) worker_.join();
  Voice fresh{std::exchange(spare_, nullptr), nullptr};
  if (!fresh.synth) fresh.synth = makeSynth();
  if (!fresh.synth) return false;
  fresh.player = new_fluid_player(fresh.synth);
  if (!fresh.player || fluid_player_add_mem(fresh.player, piece_.data(), piece_.size()) != FLUID_OK) {
    freeVoice(fresh);
    return false;
  }
  Voice old;
  {
    std::lock_guard<std::mutex> hold(lock_);
    fluid_synth_set_gain(fresh.synth, gain_);
    old = live_;
    live_ = fresh;
    sounding_ = false;
  }
  played_ = false;
  worker_ = std::thread([this, old] {
    freeVoice(old);
    spare_ = makeSynth();
  });
  return true;
}

void SdlMidi::start() {
  std::lock_guard<std::mutex> hold(lock_);
  if (!live_.player) return;
  fluid_player_play(live_.player);
  sounding_ = true;
  played_ = true;
}

void SdlMidi::pause() {
  std::lock_guard<std::mutex> hold(lock_);
  sounding_ = false;
}

void SdlMidi::resume() {
  std::lock_guard<std::mutex> hold(lock_);
  sounding_ = live_.player != nullptr;
}

// A piece that has not been started since its last fresh start is at its
// start already.
void SdlMidi::rewind() {
  if (live_.synth && played_) freshStart();
}

void SdlMidi::setVolume(int percent) {
  std::lock_guard<std::mutex> hold(lock_);
  gain_ = kGain * (static_cast<float>(percent) / 100.0f);
  if (live_.synth) fluid_synth_set_gain(live_.synth, gain_);
}

void SdlMidi::mix(void* self, unsigned char* stream, int bytes) { static_cast<SdlMidi*>(self)->render(stream, bytes); }

// The player advances only while the synthesiser renders, so a paused piece
// keeps its place. The stream arrives silent; once a piece has played out
// and its last notes have died away, nothing more is rendered.
void SdlMidi::render(unsigned char* stream, int bytes) {
  oneOpenMpThread();
  std::lock_guard<std::mutex> hold(lock_);
  if (!sounding_) return;
  std::lock_guard<std::mutex> font(fontLock_);
  fluid_synth_write_s16(live_.synth, bytes / (2 * kChannels), stream, 0, 2, stream, 1, 2);
  // The piece goes on in silence; without this the dither would still sound.
  if (gain_ == 0.0f) std::memset(stream, 0, static_cast<size_t>(bytes));
  if (fluid_player_get_status(live_.player) == FLUID_PLAYER_DONE &&
      fluid_synth_get_active_voice_count(live_.synth) == 0) {
    sounding_ = false;
  }
}
