#pragma once
// The SDL audio device, open only while something sounds.
//
// SDL's audio thread wakes for every buffer, paused or not, so a device that
// stays open costs its wake-ups on a silent title as much as in play. This
// output opens the device for the first sound and closes it once it has
// written only silence for a while, both on a thread of its own: opening and
// closing can each take longer than a tick, and the caller never waits for
// them.
//
// One caller thread hands it actions, which run one at a time, in the order
// given, on the output's thread: the caller never waits for an action, nor
// for the audio callback that an action may have to wait for. An action that
// needs the device has it opened first if it is closed. When there is no
// device, the actions that need one are dropped and the others run as
// before.
//
// The device is mixed by the sound's own mixer (SdlMix); from the first
// piece that only SDL_mixer's decoders play, it is SDL_mixer's instead.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "sound/sdl_mix.h"

class SdlOutput {
 public:
  // The format the device is opened with.
  SdlOutput(int rate, int channels, int bufferFrames);
  ~SdlOutput();
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  // Starts SDL's audio in the background, so that the first sound need not
  // wait for the drivers to be probed.
  void prepare();
  void run(std::function<void()> action, bool needsDevice);
  // From now on the device stays open: a piece on SDL_mixer's own decoders
  // cannot be closed with the device and go on where it was.
  void keepOpen();
  // The device is open now.
  bool isOpen() const { return open_.load(); }
  // The format the open device plays, or none while it is closed.
  struct Format {
    int rate;
    uint16_t format;
    int channels;
  };
  std::optional<Format> format() const;
  // The mixer of the device while it is not SDL_mixer's.
  SdlMix& mix() { return mix_; }
  // From now on the device is SDL_mixer's, for music that its decoders play;
  // a device that is open is opened again as SDL_mixer's, which ends the
  // effect playing. False when SDL_mixer is missing or its device cannot be
  // opened. Only from inside an action.
  bool useMixer();
  bool usesMixer() const { return usesMixer_.load(); }
  // Every action given so far has run or been dropped.
  bool caughtUp();
  // Waits for the output's thread and closes the device; actions still
  // waiting are dropped.
  void shutDown();

  // The seconds of sound, all silent, that the device writes before it is
  // closed; it is looked at this often too.
  static constexpr int kSilentSecondsBeforeClose = 2;

 private:
  struct Waiting {
    std::function<void()> action;
    bool needsDevice;
  };
  enum class State { Closed, Open, Failed };

  void keep();
  void startAudioIfNeeded();
  bool openDevice();
  void closeDevice();
  void runWaiting(std::unique_lock<std::mutex>& hold);
  void closeAfterSilence(std::unique_lock<std::mutex>& hold);
  static void listen(void* self, unsigned char* stream, int bytes);

  const int rate_;
  const int channels_;
  const int bufferFrames_;
  std::mutex lock_;  // guards what follows
  bool draining_ = false;  // the output's thread runs an action
  std::condition_variable wake_;
  std::deque<Waiting> waiting_;
  State state_ = State::Closed;
  bool prepareWanted_ = false;
  std::atomic<bool> held_{false};  // set from inside actions
  bool quit_ = false;
  bool audioTried_ = false;    // SDL's audio subsystem started, or tried, on the output's thread
  bool audioStarted_ = false;
  std::atomic<bool> open_{false};
  std::atomic<long> silentFrames_{0};  // written in a row with no sound in them
  SdlMix mix_;
  std::atomic<bool> usesMixer_{false};  // set on the output's thread
  std::thread thread_;
};
