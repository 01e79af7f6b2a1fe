#pragma once
// The MIDI music engine: the open piece rendered once to 16-bit samples, a
// little ahead of where it plays, and played from them into the audio
// device's music stream through a hook (SdlMix::hookMusic, or SDL_mixer's
// Mix_HookMusic).
//
// The game's piece is played from the samples rendered from it at build time
// (see music_samples) as far as they reach, read a block at a time a little
// ahead of the play position; only the first blocks stay, so that the piece
// can start again at once, and those played are read again at the next
// start; what was read ahead is given back while the piece is paused. The
// synthesiser is made only for what the file does not hold: a piece played
// on past its end, another piece, or no file or a damaged one.
//
// Otherwise the sound font is loaded on a worker thread before the piece is opened:
// the game's music's own font, holding only the presets that piece sounds,
// when there is one; a piece that sounds others (a player's own) is played
// with the whole font instead.
// The worker then renders the piece (see MidiRender) in blocks, from a
// while before the play position needs them; what is rendered is kept, so
// a piece that starts again, as the game's music does every few seconds,
// plays from the samples kept and is synthesised only once. The synthesiser
// and its sound font are freed once the piece has been rendered to its end,
// and at a return to the start when what is kept reaches well beyond it; if
// playback goes on past what is kept, a new synthesiser is brought to its
// end and renders on. A piece of any length therefore plays, sample for
// sample as one synthesiser playing it from its start would.
//
// The audio callback, the caller and the worker share what is rendered and
// the play position under one lock, held only to copy a buffer or to add a
// block; the synthesiser belongs to the worker alone once the piece is open.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/music_samples.h"
#include "sound/sample_block.h"
#include "sound/sdl_midi_render.h"

class SdlMidi {
 public:
  // The output format the audio device must be opened with.
  static constexpr int kRate = MidiRender::kRate;
  static constexpr int kChannels = MidiRender::kChannels;
  // How far ahead of the play position the piece is rendered: a new block
  // is started once less than kLowWater is left, and blocks are added until
  // kAhead is. Blocks read from a file take next to no time, and are read
  // only until kFileAhead is; the low water still leaves a synthesiser that
  // takes over at the file's end its time to be made.
  static constexpr long kLowWater = 2L * kRate;
  static constexpr long kAhead = 4L * kRate;
  static constexpr long kFileAhead = kLowWater + kRate / 2;
  static constexpr long kBlockFrames = 4L * MidiRender::kStepFrames;
  // What of the piece's samples read from a file always stays: the blocks
  // that play while the worker reads on after a return to the start, half a
  // second of them.
  static constexpr long kHeadBlocks = (kRate / 2 + kBlockFrames - 1) / kBlockFrames;

  // Sets the function that writes the music into each buffer of the device
  // (null: none); it returns once a buffer being written is done.
  using Stream = void (*)(void* data, unsigned char* stream, int bytes);
  using MusicHook = std::function<void(Stream, void*)>;

  // The device's music hook, the whole General MIDI font, the font of the
  // game's music, and the game's music rendered from that font.
  SdlMidi(MusicHook hook, std::string wholeFont, std::string musicFont, std::string musicSamples);
  ~SdlMidi();
  SdlMidi(const SdlMidi&) = delete;
  SdlMidi& operator=(const SdlMidi&) = delete;

  // True when `bytes` hold a standard MIDI file.
  static bool isMidi(const std::vector<char>& bytes);

  // Loads the sound font on the worker, so that the piece need not wait for
  // it when it is opened.
  void prepare();
  // Takes the piece, renders its first block and hooks the engine into the
  // open audio device; waits for the font if it is loading, and loads it if
  // it is not. False without a sound font, for a piece the synthesiser cannot
  // read, or once a piece is open.
  bool open(const std::vector<char>& bytes);
  // Playback from the start of the piece, the current position, or not at
  // all. A piece played from its file gives back what was read ahead when
  // it pauses, all but the head, and reads it again before it plays on: the
  // caller waits for the first blocks, so that it plays on sample for sample
  // as if they had been kept.
  void start();
  void pause();
  void resume();
  // The frames of samples in memory, read ahead, kept or let go for reuse.
  long framesHeld() const;
  // Silences the piece and moves it back to its start.
  void rewind();
  // The loudness in per cent of the full one: the samples, rendered at full
  // loudness, are scaled as they are played, heard from the next buffer.
  void setVolume(int percent);

 private:
  static void mix(void* self, unsigned char* stream, int bytes);
  void play(int16_t* out, long frames);
  long copy(int16_t* out, long frames) const;
  bool needsMore() const;
  void keepAhead();
  void loadFont(std::unique_lock<std::mutex>& hold);
  void renderBlocks(std::unique_lock<std::mutex>& hold);
  bool startRender(std::unique_lock<std::mutex>& hold);
  bool addBlock(std::unique_lock<std::mutex>& hold);
  long readBlock(long at, long frames, int16_t* block);
  void dropPlayed();
  void dropAfterHead();
  std::vector<SampleBlock> releaseAhead();
  void readAgain(std::unique_lock<std::mutex>& hold);
  SampleBlock newBlock();
  void openFromFile(std::unique_ptr<music_samples::Reader> samples);

  std::unique_ptr<MidiRender> loadPreferred() const;

  const MusicHook hook_;
  const std::string wholeFont_;
  const std::string musicFont_;
  const std::string musicSamples_;
  std::vector<char> piece_;
  std::string pieceFont_;  // the font the open piece is rendered with
  std::unique_ptr<MidiRender> render_;  // the worker's, once the piece is open
  std::unique_ptr<music_samples::Reader> samples_;  // the worker's, once the piece is open

  mutable std::mutex lock_;  // guards what follows
  std::condition_variable work_;
  std::condition_variable loaded_;
  std::condition_variable added_;  // a block was added
  bool loadWanted_ = false;
  bool loading_ = false;
  std::vector<SampleBlock> blocks_;  // kBlockFrames frames each
  bool fromFile_ = false;  // the piece plays from samples_, whose blocks are read again
  long fileFrames_ = 0;    // the frames samples_ serve
  size_t dropped_ = 0;     // the blocks before this one, after the head, are let go
  std::vector<SampleBlock> spare_;  // blocks let go, for the next ones read
  bool released_ = false;  // what was read ahead was given back; nothing is read until playback
  long rendered_ = 0;      // frames in blocks_
  bool complete_ = false;  // blocks_ hold the whole piece
  long position_ = 0;      // the next frame to play
  bool sounding_ = false;
  bool freeWanted_ = false;
  bool quit_ = false;
  int percent_ = 100;
  bool hooked_ = false;
  std::thread worker_;
};
