#include "sound/sdl_audio.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "sound/sdl_audio_midi.h"
#include "sound/sdl_effect.h"
#include "sound/sdl_libraries.h"

namespace {

constexpr int kBufferFrames = 1024;
constexpr int kEffectChannel = 0;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kMusicFont = "れっぽら.sf2";
constexpr const char* kMusicSamples = "れっぽら.pcm";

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

// Called only once the device is SDL_mixer's, when SDL_mixer is there.
const MixerLibrary& mixer() { return *mixerLibrary(); }

std::vector<char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

SdlAudio::SdlAudio(std::string programDir)
    : programDir_(std::move(programDir)),
      output_(SdlMidi::kRate, SdlMidi::kChannels, kBufferFrames),
      midi_(std::make_unique<SdlMidi>([this](SdlMidi::Stream hook, void* data) { output_.mix().hookMusic(hook, data); },
                                      kSoundFont, pathOf(kMusicFont), pathOf(kMusicSamples))) {}

// The output's thread is stopped first, so that no action runs while the
// rest goes.
SdlAudio::~SdlAudio() {
  output_.shutDown();
  midi_.reset();
  if (music_) mixer().Mix_FreeMusic(music_);
}

// Each command is parsed at once and carried out as an action of the output,
// which keeps them in order: OPEN and play need the device (a piece is
// loaded in its format), a seek and a stop do not. The alias is compared
// inside the action, where the open piece is known.
void SdlAudio::command(std::string_view text) {
  std::vector<std::string> w = words(text);
  if (w.size() < 2) return;
  std::string verb = upper(w[0]);
  if (verb == "OPEN") {
    if (w.size() != 4 || upper(w[2]) != "ALIAS") return;
    return output_.run([this, file = w[1], alias = upper(w[3])] { open(file, alias); }, true);
  }
  std::string alias = upper(w[1]);
  if (verb == "SEEK" && w.size() == 4 && upper(w[2]) == "TO" && upper(w[3]) == "START") {
    return output_.run([this, alias] { if (alias == alias_) seekToStart(); }, false);
  }
  if (w.size() != 2) return;
  if (verb == "PLAY") return output_.run([this, alias] { if (alias == alias_) play(); }, true);
  if (verb == "STOP") return output_.run([this, alias] { if (alias == alias_) stop(); }, false);
}

// An effect started on the one channel halts the one playing there.
void SdlAudio::playWav(std::string_view file) {
  output_.run([this, name = std::string(file)] {
    SdlEffect* sound = effect(name);
    if (!sound) return;
    applyVolumes();
    if (!output_.usesMixer()) return output_.mix().play(*sound);
    mixer().Mix_PlayChannel(kEffectChannel, sound->chunk(), 0);
  }, true);
}

void SdlAudio::ready() {
  output_.prepare();
  output_.run([this] { midi_->prepare(); }, false);
}

void SdlAudio::setMusicVolume(int percent) {
  musicVolume_ = std::clamp(percent, 0, 100);
  output_.run([this] {
    midi_->setVolume(musicVolume_);
    applyVolumes();
  }, false);
}

void SdlAudio::setEffectsVolume(int percent) {
  effectsVolume_ = std::clamp(percent, 0, 100);
  output_.run([this] { applyVolumes(); }, false);
}

// The mixer's volumes, for the effects' channel and for music SDL_mixer plays
// itself; the MIDI music scales its rendered samples instead. SDL_mixer
// forgets them when the output closes, so they are set again on every sound
// too.
void SdlAudio::applyVolumes() {
  if (!output_.isOpen()) return;
  const int effects = effectsVolume_ * SdlMix::kMaxVolume / 100;
  if (!output_.usesMixer()) return output_.mix().setEffectsVolume(effects);
  mixer().Mix_Volume(kEffectChannel, effects);
  mixer().Mix_VolumeMusic(musicVolume_ * SdlMix::kMaxVolume / 100);
}

std::string SdlAudio::pathOf(std::string_view file) const { return programDir_ + "/" + std::string(file); }

// While an alias is open, a further OPEN fails and the open piece serves on.
void SdlAudio::open(std::string_view file, const std::string& alias) {
  if (!alias_.empty()) return;
  musicFile_ = readFile(pathOf(file));
  midiOpen_ = SdlMidi::isMidi(musicFile_) && midi_->open(musicFile_);
  if (midiOpen_) musicFile_.clear();
  if (!midiOpen_ && !loadMusic()) {
    musicFile_.clear();
    return;
  }
  // SDL_mixer's decoders lose their place when the device closes.
  if (!midiOpen_) output_.keepOpen();
  alias_ = alias;
  started_ = false;
  paused_ = false;
}

// SDL_mixer's decoders play only on its own device.
bool SdlAudio::loadMusic() {
  if (musicFile_.empty() || !output_.useMixer()) return false;
  SDL_RWops* bytes = sdlLibrary()->SDL_RWFromConstMem(musicFile_.data(), static_cast<int>(musicFile_.size()));
  music_ = mixer().Mix_LoadMUS_RW(bytes, 1);
  return music_ != nullptr;
}

// A piece on SDL_mixer is loaded afresh from the bytes read at OPEN, which
// also stops it: not every decoder can move back to the start.
void SdlAudio::seekToStart() {
  if (midiOpen_) {
    midi_->rewind();
  } else {
    mixer().Mix_FreeMusic(music_);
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
  applyVolumes();
  if (paused_) {
    midiOpen_ ? midi_->resume() : mixer().Mix_ResumeMusic();
    paused_ = false;
    return;
  }
  if (started_) return;
  if (midiOpen_) {
    midi_->start();
    started_ = true;
    return;
  }
  started_ = mixer().Mix_PlayMusic(music_, 1) == 0;
}

void SdlAudio::stop() {
  if (!started_ || paused_) return;
  midiOpen_ ? midi_->pause() : mixer().Mix_PauseMusic();
  paused_ = true;
}

SdlEffect* SdlAudio::effect(std::string_view file) {
  if (auto found = effects_.find(file); found != effects_.end()) return found->second.get();
  std::unique_ptr<SdlEffect> loaded = SdlEffect::load(pathOf(file), SdlMidi::kRate, SdlMidi::kChannels);
  if (!loaded) return nullptr;
  return effects_.emplace(std::string(file), std::move(loaded)).first->second.get();
}
