#include "sound/sdl_output.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "sound/sdl_libraries.h"

namespace {

extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the ALSA library prints its failures to
// stderr while SDL probes the drivers; its error handler is replaced by one
// that says nothing, if the library is loaded at all.
void silenceAlsa(const SdlLibrary& sdl) {
  if (sdl.snd_lib_error_set_handler) sdl.snd_lib_error_set_handler(ignoreAlsaError);
}

// SDL is loaded here, on the output's thread.
bool startAudio() {
  const SdlLibrary* sdl = sdlLibrary();
  if (!sdl) return false;
  silenceAlsa(*sdl);
  // SDL would otherwise turn SIGTERM and Ctrl+C into a quit event that nobody
  // reads, and the game could no longer be ended by a signal.
  sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

SdlOutput::SdlOutput(int rate, int channels, int bufferFrames)
    : rate_(rate),
      channels_(channels),
      bufferFrames_(bufferFrames),
      mix_(rate, channels, bufferFrames),
      thread_([this] { keep(); }) {}

SdlOutput::~SdlOutput() { shutDown(); }

void SdlOutput::shutDown() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    quit_ = true;
    waiting_.clear();
  }
  wake_.notify_one();
  thread_.join();
  if (state_ == State::Open) closeDevice();
  if (audioStarted_) sdlLibrary()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlOutput::prepare() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    prepareWanted_ = true;
  }
  wake_.notify_one();
}

void SdlOutput::run(std::function<void()> action, bool needsDevice) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (quit_ || (needsDevice && state_ == State::Failed)) return;
    waiting_.push_back({std::move(action), needsDevice});
  }
  wake_.notify_one();
}

void SdlOutput::keepOpen() { held_ = true; }

bool SdlOutput::caughtUp() {
  std::lock_guard<std::mutex> hold(lock_);
  return waiting_.empty() && !draining_;
}

// Runs what waits, and closes the device after a whole look of
// kSilentSecondsBeforeClose in which it wrote only silence.
void SdlOutput::keep() {
  std::unique_lock<std::mutex> hold(lock_);
  while (!quit_) {
    if (!waiting_.empty()) {
      runWaiting(hold);
      continue;
    }
    if (prepareWanted_ && !audioStarted_) {
      hold.unlock();
      startAudioIfNeeded();
      hold.lock();
      prepareWanted_ = false;
      continue;
    }
    if (state_ != State::Open) {
      wake_.wait(hold);
      continue;
    }
    closeAfterSilence(hold);
  }
  // SDL keeps its error text for each thread that calls it; a thread not
  // its own has to let it go.
  if (audioTried_ && sdlLibrary()) sdlLibrary()->SDL_TLSCleanup();
}

// The lock is let go while the device opens and while the action runs; the
// caller meanwhile queues behind it.
void SdlOutput::runWaiting(std::unique_lock<std::mutex>& hold) {
  Waiting next = std::move(waiting_.front());
  waiting_.pop_front();
  draining_ = true;
  if (next.needsDevice && state_ == State::Closed) {
    hold.unlock();
    const bool opened = openDevice();
    hold.lock();
    state_ = opened ? State::Open : State::Failed;
    open_ = opened;
  }
  const bool runs = !quit_ && (!next.needsDevice || state_ == State::Open);
  // A sound started now counts as heard, so that the device is not closed
  // under it before the next buffer is written.
  if (runs && next.needsDevice) silentFrames_ = 0;
  hold.unlock();
  if (runs) next.action();
  hold.lock();
  draining_ = false;
}

// Silence is counted in what the device wrote, not in time: a machine too
// busy to write two seconds of sound in two seconds does not lose its output
// between two sounds.
void SdlOutput::closeAfterSilence(std::unique_lock<std::mutex>& hold) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kSilentSecondsBeforeClose);
  if (wake_.wait_until(hold, until, [this] { return quit_ || !waiting_.empty(); })) return;
  if (held_ || silentFrames_ < static_cast<long>(rate_) * kSilentSecondsBeforeClose) return;
  state_ = State::Closed;
  open_ = false;
  hold.unlock();
  closeDevice();
  hold.lock();
}

bool SdlOutput::openDevice() {
  startAudioIfNeeded();
  if (!audioStarted_) return false;
  if (!usesMixer_) return mix_.open(&SdlOutput::listen, this);
  const MixerLibrary& mixer = *mixerLibrary();
  if (mixer.Mix_OpenAudioDevice(rate_, AUDIO_S16SYS, channels_, bufferFrames_, nullptr, 0) != 0) return false;
  // One mixing channel: each effect cuts off the one before.
  mixer.Mix_AllocateChannels(1);
  mixer.Mix_SetPostMix(&SdlOutput::listen, this);
  return true;
}

void SdlOutput::startAudioIfNeeded() {
  if (audioStarted_) return;
  audioTried_ = true;
  audioStarted_ = startAudio();
}

void SdlOutput::closeDevice() { usesMixer_ ? mixerLibrary()->Mix_CloseAudio() : mix_.close(); }

bool SdlOutput::useMixer() {
  if (usesMixer_) return true;
  if (!mixerLibrary()) return false;
  const bool wasOpen = open_;
  if (wasOpen) mix_.close();
  usesMixer_ = true;
  if (!wasOpen || openDevice()) return true;
  std::lock_guard<std::mutex> hold(lock_);
  state_ = State::Failed;
  open_ = false;
  return false;
}

// Read while the device is open, when the output's thread has set what is
// read.
std::optional<SdlOutput::Format> SdlOutput::format() const {
  if (!open_) return std::nullopt;
  Format f{};
  const bool known = usesMixer_ ? mixerLibrary()->Mix_QuerySpec(&f.rate, &f.format, &f.channels) != 0
                                : mix_.opened(f.rate, f.format, f.channels);
  return known ? std::optional<Format>(f) : std::nullopt;
}

// After each buffer is mixed, on SDL's audio thread: how many frames in a
// row have held no sound at all.
void SdlOutput::listen(void* self, unsigned char* stream, int bytes) {
  auto* output = static_cast<SdlOutput*>(self);
  const bool sounds = std::any_of(stream, stream + bytes, [](unsigned char b) { return b != 0; });
  if (sounds) {
    output->silentFrames_ = 0;
    return;
  }
  output->silentFrames_ += bytes / (2 * output->channels_);
}
