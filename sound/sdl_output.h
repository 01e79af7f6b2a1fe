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

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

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
  bool audioStarted_ = false;  // SDL's audio subsystem, on the output's thread
  std::atomic<bool> open_{false};
  std::atomic<long> silentFrames_{0};  // written in a row with no sound in them
  std::thread thread_;
};
