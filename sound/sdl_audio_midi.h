#pragma once
// The MIDI music engine: one FluidSynth synthesiser with the sound font
// loaded once for the whole run, and one player for the open piece, both
// rendered into SDL_mixer's music stream through Mix_HookMusic.
//
// The sound font is loaded on a worker thread as soon as the engine is made,
// so that neither start-up nor the first game start waits for it. It lives in
// a synthesiser that never plays. Each start of the piece plays on a fresh
// synthesiser that shares that font, made in advance on the worker: one that
// had played would carry its reverb tail and dither state into the new
// start. The player is not safe to use from two threads, so every access from
// the caller and from the audio callback goes through one lock, held only to
// swap or flag; the worker and the audio callback share the font under a
// second one, which the caller never waits for.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_sfont_t;

class SdlMidi {
 public:
  // The output format the audio device must be opened with.
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  // The voices each playing synthesiser has (FluidSynth's default is 256, at
  // 12 KB each whether used or not); the piece sounds at most 36 at once.
  static constexpr int kVoices = 64;
  // FluidSynth's own gain is 0.2; SDL_mixer's MIDI player sets 1.2 at full
  // volume, and the music keeps the loudness it had there.
  static constexpr float kGain = 1.2f;

  // New settings of the synthesisers that play, for the caller to free.
  static _fluid_hashtable_t* newSettings();

  explicit SdlMidi(std::string soundFont);
  ~SdlMidi();
  SdlMidi(const SdlMidi&) = delete;
  SdlMidi& operator=(const SdlMidi&) = delete;

  // True when `bytes` hold a standard MIDI file.
  static bool isMidi(const std::vector<char>& bytes);

  // Takes the piece and hooks the engine into the open audio device. Waits
  // for the sound font if it is still loading; false without a synthesiser.
  bool open(const std::vector<char>& bytes);
  // Playback from the start of the piece, the current position, or not at all.
  void start();
  void pause();
  void resume();
  // Silences the piece and moves it back to its start, the synthesiser reset
  // as if new.
  void rewind();
  // The loudness in per cent of the full one.
  void setVolume(int percent);

 private:
  static void mix(void* self, unsigned char* stream, int bytes);
  void load();
  void render(unsigned char* stream, int bytes);
  // A synthesiser and a player at the start of the piece, swapped in for the
  // ones playing.
  bool freshStart();

  struct Voice {
    _fluid_synth_t* synth = nullptr;
    _fluid_player_t* player = nullptr;
  };
  static _fluid_hashtable_t* baseSettings();
  _fluid_synth_t* makeSynth();
  void freeVoice(Voice voice);

  std::string soundFont_;
  std::thread worker_;  // loads the font, then frees and makes synthesisers
  std::mutex fontLock_;
  _fluid_synth_t* spare_ = nullptr;  // the next start's, once the worker is joined
  _fluid_hashtable_t* settings_ = nullptr;  // of the synthesisers that play
  _fluid_hashtable_t* holderSettings_ = nullptr;
  _fluid_synth_t* fontHolder_ = nullptr;
  _fluid_sfont_t* font_ = nullptr;
  std::vector<char> piece_;

  std::mutex lock_;  // guards live_ and sounding_
  Voice live_;
  bool sounding_ = false;
  bool hooked_ = false;
  bool played_ = false;  // started since the last fresh start
  float gain_;           // guarded by lock_
};
