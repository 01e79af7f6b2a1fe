#include "sound/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "sound/sdl_audio_midi.h"

namespace {

constexpr int kBufferFrames = 1024;
constexpr int kEffectChannel = 0;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Verbs and aliases compare without regard to case; only ASCII letters are
// folded, so that file names in UTF-8 pass unchanged.
std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::vector<char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the ALSA library prints its failures to
// stderr while SDL probes the drivers; its error handler is replaced by one
// that says nothing, if the library is loaded at all.
void silenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* setter = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler");
  if (setter) reinterpret_cast<int (*)(Handler)>(setter)(ignoreAlsaError);
}

// The device keeps the format the synthesiser renders in, whatever the
// hardware's; SDL converts when they differ.
bool openDevice() {
  silenceAlsa();
  // SDL would otherwise turn SIGTERM and Ctrl+C into a quit event that nobody
  // reads, and the game could no longer be ended by a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(SdlMidi::kRate, AUDIO_S16SYS, SdlMidi::kChannels, kBufferFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(1);
  return true;
}

}  // namespace

SdlAudio::SdlAudio(std::string programDir)
    : programDir_(std::move(programDir)), midi_(std::make_unique<SdlMidi>(kSoundFont)) {}

SdlAudio::~SdlAudio() {
  if (device_ != Device::Open) return;
  Mix_HaltChannel(-1);
  midi_.reset();
  Mix_FreeMusic(music_);
  for (auto& entry : effects_) Mix_FreeChunk(entry.second);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::command(std::string_view text) {
  std::vector<std::string> w = words(text);
  if (w.size() < 2) return;
  std::string verb = upper(w[0]);
  if (verb == "OPEN") {
    if (w.size() == 4 && upper(w[2]) == "ALIAS") open(w[1], upper(w[3]));
    return;
  }
  if (alias_.empty() || upper(w[1]) != alias_) return;
  if (verb == "SEEK" && w.size() == 4 && upper(w[2]) == "TO" && upper(w[3]) == "START") return seekToStart();
  if (w.size() != 2) return;
  if (verb == "PLAY") return play();
  if (verb == "STOP") return stop();
}

void SdlAudio::playWav(std::string_view file) {
  if (!ready()) return;
  // A chunk started on a given channel halts the one playing there.
  if (Mix_Chunk* chunk = effect(file)) Mix_PlayChannel(kEffectChannel, chunk, 0);
}

bool SdlAudio::ready() {
  if (device_ != Device::Unopened) return device_ == Device::Open;
  device_ = openDevice() ? Device::Open : Device::Failed;
  if (device_ == Device::Open) applyVolumes();
  return device_ == Device::Open;
}

void SdlAudio::setMusicVolume(int percent) {
  musicVolume_ = std::clamp(percent, 0, 100);
  midi_->setVolume(musicVolume_);
  if (device_ == Device::Open) applyVolumes();
}

void SdlAudio::setEffectsVolume(int percent) {
  effectsVolume_ = std::clamp(percent, 0, 100);
  if (device_ == Device::Open) applyVolumes();
}

// SDL_mixer's own volumes, for the effects' channel and for music it plays
// itself; the MIDI music has the synthesiser's gain instead.
void SdlAudio::applyVolumes() {
  Mix_Volume(kEffectChannel, effectsVolume_ * MIX_MAX_VOLUME / 100);
  Mix_VolumeMusic(musicVolume_ * MIX_MAX_VOLUME / 100);
}

std::string SdlAudio::pathOf(std::string_view file) const { return programDir_ + "/" + std::string(file); }

// While an alias is open, a further OPEN fails and the open piece serves on.
void SdlAudio::open(std::string_view file, const std::string& alias) {
  if (!alias_.empty() || !ready()) return;
  musicFile_ = readFile(pathOf(file));
  midiOpen_ = SdlMidi::isMidi(musicFile_) && midi_->open(musicFile_);
  if (midiOpen_) musicFile_.clear();
  if (!midiOpen_ && !loadMusic()) {
    musicFile_.clear();
    return;
  }
  alias_ = alias;
  started_ = false;
  paused_ = false;
}

bool SdlAudio::loadMusic() {
  if (musicFile_.empty()) return false;
  music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(musicFile_.data(), static_cast<int>(musicFile_.size())), 1);
  return music_ != nullptr;
}

// A piece on SDL_mixer is loaded afresh from the bytes read at OPEN, which
// also stops it: not every decoder can move back to the start.
void SdlAudio::seekToStart() {
  if (midiOpen_) {
    midi_->rewind();
  } else {
    Mix_FreeMusic(music_);
    music_ = nullptr;
    loadMusic();
  }
  started_ = false;
  paused_ = false;
}

// From the current position: the start after a seek, the place of the last
// stop, or the end of a piece that has played out, where nothing sounds.
void SdlAudio::play() {
  if (!midiOpen_ && !music_) return;
  if (paused_) {
    midiOpen_ ? midi_->resume() : Mix_ResumeMusic();
    paused_ = false;
    return;
  }
  if (started_) return;
  if (midiOpen_) {
    midi_->start();
    started_ = true;
    return;
  }
  started_ = Mix_PlayMusic(music_, 1) == 0;
}

void SdlAudio::stop() {
  if (!started_ || paused_) return;
  midiOpen_ ? midi_->pause() : Mix_PauseMusic();
  paused_ = true;
}

Mix_Chunk* SdlAudio::effect(std::string_view file) {
  if (auto found = effects_.find(file); found != effects_.end()) return found->second;
  Mix_Chunk* chunk = Mix_LoadWAV(pathOf(file).c_str());
  if (chunk) effects_.emplace(std::string(file), chunk);
  return chunk;
}
