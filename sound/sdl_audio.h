#pragma once
// Music and sound effects on SDL's audio device.
//
// command() interprets the multimedia command strings the game sends for its
// music: "OPEN <file> alias <name>", "SEEK <name> to start", "play <name>"
// and "stop <name>", verbs and alias in any case. One music file can be open;
// a second OPEN fails while the first one serves on. play runs from the
// current position to the end of the piece and stops there; stop halts and
// keeps the position; seek to start stops and goes back to the beginning.
//
// playWav() plays a WAV effect asynchronously on a single channel, so a new
// effect cuts off the one still playing.
//
// A MIDI piece is rendered once, off the caller's thread, and played from
// the samples kept (see SdlMidi), on a device mixed by the sound's own
// mixer (see SdlMix); any other music file plays through SDL_mixer's own
// decoders, which then mix the device from that piece on. Files are named relative to the program's
// directory. The audio device is open only while something sounds (see
// SdlOutput). Every call is carried out, in order, on the output's thread and
// returns at once: it waits neither for the device nor for the audio
// callback that is mixing. Every failure (no
// device, a missing or unplayable file, an unknown command, an alias not
// open) is silent: the call does nothing and the game runs on without that
// sound. All calls come from one thread.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/sdl_output.h"

// Declared here so that users of this header need no SDL include path.
struct _Mix_Music;
class SdlEffect;
class SdlMidi;

class SdlAudio {
 public:
  explicit SdlAudio(std::string programDir);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void command(std::string_view text);
  void playWav(std::string_view file);
  // Starts SDL's audio and loads the music's sound font in the background
  // now rather than with the first sound, so that the first sound need not
  // wait for the drivers nor the music for its font.
  void ready();
  // The sound output is open: something has sounded in the last seconds.
  bool outputOpen() const { return output_.isOpen(); }
  // Every call so far has been carried out: the ones that needed the device
  // once it had opened.
  bool caughtUp() { return output_.caughtUp(); }
  // The format the open device plays in, or none while it is closed.
  std::optional<SdlOutput::Format> outputFormat() const { return output_.format(); }
  // Loudness in per cent of the full one, 0 to 100, heard at once; set
  // once per change, they cost nothing while sounds play.
  void setMusicVolume(int percent);
  void setEffectsVolume(int percent);

 private:
  std::string pathOf(std::string_view file) const;
  void open(std::string_view file, const std::string& alias);
  bool loadMusic();
  void seekToStart();
  void play();
  void stop();
  void applyVolumes();
  SdlEffect* effect(std::string_view file);

  std::string programDir_;
  SdlOutput output_;
  std::string alias_;            // upper case; empty while no music is open
  std::unique_ptr<SdlMidi> midi_;
  bool midiOpen_ = false;        // the open piece plays on midi_
  std::vector<char> musicFile_;  // any other piece's bytes, reloaded to seek
  _Mix_Music* music_ = nullptr;
  bool started_ = false;  // played since the last seek to start
  bool paused_ = false;   // stopped in mid-piece; play resumes
  std::map<std::string, std::unique_ptr<SdlEffect>, std::less<>> effects_;
  // Read by actions on the output's thread.
  std::atomic<int> musicVolume_{100};
  std::atomic<int> effectsVolume_{100};
};
