#pragma once
// One MIDI piece synthesised from its start: a FluidSynth synthesiser with
// the sound font of its own and a player for the piece, at the music's
// settings and gain. Two renders of the same piece write the same samples,
// however their writes are cut, so a piece rendered again from its start can
// take over where an earlier render of it was freed.
//
// The font is loaded whole: FluidSynth's loading of only the samples of the
// presets selected writes other samples, so a piece that needs only some of
// a font's presets is given a font holding only those (the game's music has
// one beside it). Not safe to use from two threads at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

class MidiRender {
 public:
  // The output format: 16-bit signed stereo.
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  // The piece is written in steps of this many frames and is over at the
  // first step after which it has played out and its last notes have died
  // away: the steps of the sound device it was first played on.
  static constexpr int kStepFrames = 1024;
  // The voices of the synthesiser (FluidSynth's default is 256, at 12 KB
  // each whether used or not); the game's piece sounds at most 36 at once.
  static constexpr int kVoices = 64;
  // FluidSynth's own gain is 0.2; SDL_mixer's MIDI player sets 1.2 at full
  // volume, and the music keeps the loudness it had there.
  static constexpr float kGain = 1.2f;

  // New settings of the synthesiser, for the caller to free.
  static _fluid_hashtable_t* newSettings();

  // A synthesiser with the sound font loaded, or null when it cannot be.
  static std::unique_ptr<MidiRender> load(const std::string& soundFont);
  // A render at the start of `piece`, or null when the font or the piece
  // cannot be loaded.
  static std::unique_ptr<MidiRender> make(const std::string& soundFont, const std::vector<char>& piece);
  // The font loaded.
  const std::string& soundFont() const { return soundFont_; }
  // True when the font holds every preset the notes of `piece` sound with,
  // so that it plays the piece as any font holding them plays it.
  bool holdsPresetsOf(const std::vector<char>& piece) const;
  // Starts `piece`, once; false when the synthesiser cannot read it.
  bool begin(const std::vector<char>& piece);
  ~MidiRender();
  MidiRender(const MidiRender&) = delete;
  MidiRender& operator=(const MidiRender&) = delete;

  // Writes the next step of kStepFrames frames into `out`; false, with
  // nothing written, once the piece is over.
  bool step(int16_t* out);
  // Writes `frames` frames, a whole number of steps, and throws them away:
  // a fresh render brought to where another one was.
  void skip(long frames);

 private:
  MidiRender() = default;

  std::string soundFont_;
  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  _fluid_player_t* player_ = nullptr;
  bool over_ = false;
};
