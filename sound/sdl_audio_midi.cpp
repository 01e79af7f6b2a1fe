#include "sound/sdl_audio_midi.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "sound/sdl_libraries.h"

SdlMidi::SdlMidi(std::string wholeFont, std::string musicFont)
    : wholeFont_(std::move(wholeFont)), musicFont_(std::move(musicFont)), worker_([this] { keepAhead(); }) {}

SdlMidi::~SdlMidi() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    quit_ = true;
  }
  work_.notify_one();
  worker_.join();
  // Unhooking waits for a callback that is running to finish.
  if (hooked_) soundLibraries()->Mix_HookMusic(nullptr, nullptr);
}

bool SdlMidi::isMidi(const std::vector<char>& bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "MThd", 4) == 0;
}

void SdlMidi::prepare() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    loadWanted_ = !hooked_ && !render_;
  }
  work_.notify_one();
}

bool SdlMidi::open(const std::vector<char>& bytes) {
  std::unique_lock<std::mutex> hold(lock_);
  loaded_.wait(hold, [this] { return !loadWanted_ && !loading_; });
  if (hooked_) return false;
  // The worker leaves the synthesiser alone until the piece is open.
  std::unique_ptr<MidiRender> render = std::move(render_);
  hold.unlock();
  if (!render) render = loadPreferred();
  if (render && render->soundFont() != wholeFont_ && !render->holdsPresetsOf(bytes)) {
    render.reset();
    render = MidiRender::load(wholeFont_);
  }
  if (!render || !render->begin(bytes)) return false;
  hold.lock();
  piece_ = bytes;
  pieceFont_ = render->soundFont();
  render_ = std::move(render);
  addBlock(hold);
  hooked_ = true;
  hold.unlock();
  work_.notify_one();
  soundLibraries()->Mix_HookMusic(&SdlMidi::mix, this);
  return true;
}

void SdlMidi::start() {
  std::lock_guard<std::mutex> hold(lock_);
  sounding_ = hooked_;
}

void SdlMidi::pause() {
  std::lock_guard<std::mutex> hold(lock_);
  sounding_ = false;
}

void SdlMidi::resume() {
  std::lock_guard<std::mutex> hold(lock_);
  sounding_ = hooked_;
}

// Back at the start, the synthesiser is not needed until playback comes
// near the end of what is kept, which for a piece restarted at the same
// place may be never.
void SdlMidi::rewind() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    sounding_ = false;
    position_ = 0;
    freeWanted_ = !needsMore();
  }
  work_.notify_one();
}

void SdlMidi::setVolume(int percent) {
  std::lock_guard<std::mutex> hold(lock_);
  percent_ = percent;
}

void SdlMidi::mix(void* self, unsigned char* stream, int bytes) {
  static_cast<SdlMidi*>(self)->play(reinterpret_cast<int16_t*>(stream), bytes / (2 * kChannels));
}

// The stream arrives silent. A buffer that finds too little rendered plays
// what there is; once the piece has played out, nothing more sounds.
void SdlMidi::play(int16_t* out, long frames) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!sounding_) return;
  position_ += copy(out, frames);
  if (complete_ && position_ >= rendered_) sounding_ = false;
  if (needsMore()) work_.notify_one();
}

// At 0 % the piece goes on in silence.
long SdlMidi::copy(int16_t* out, long frames) const {
  const long count = std::clamp(rendered_ - position_, 0L, frames);
  for (long done = 0; done < count;) {
    const long at = position_ + done;
    const long n = std::min(count - done, kBlockFrames - at % kBlockFrames);
    const int16_t* from = blocks_[static_cast<size_t>(at / kBlockFrames)].get() + (at % kBlockFrames) * kChannels;
    int16_t* to = out + done * kChannels;
    if (percent_ == 100) {
      std::memcpy(to, from, static_cast<size_t>(n * kChannels) * sizeof(int16_t));
    } else if (percent_ > 0) {
      for (long i = 0; i < n * kChannels; ++i) to[i] = static_cast<int16_t>(from[i] * percent_ / 100);
    }
    done += n;
  }
  return count;
}

bool SdlMidi::needsMore() const { return hooked_ && !complete_ && rendered_ - position_ < kLowWater; }

void SdlMidi::keepAhead() {
  std::unique_lock<std::mutex> hold(lock_);
  while (!quit_) {
    if (loadWanted_) {
      loadFont(hold);
      continue;
    }
    if (freeWanted_) {
      freeWanted_ = false;
      std::unique_ptr<MidiRender> idle = std::move(render_);
      hold.unlock();
      idle.reset();
      hold.lock();
      continue;
    }
    if (!needsMore()) {
      work_.wait(hold);
      continue;
    }
    renderBlocks(hold);
  }
}

void SdlMidi::loadFont(std::unique_lock<std::mutex>& hold) {
  loadWanted_ = false;
  loading_ = true;
  hold.unlock();
  std::unique_ptr<MidiRender> render = loadPreferred();
  hold.lock();
  render_ = std::move(render);
  loading_ = false;
  loaded_.notify_all();
}

std::unique_ptr<MidiRender> SdlMidi::loadPreferred() const {
  std::unique_ptr<MidiRender> render = MidiRender::load(musicFont_);
  return render ? std::move(render) : MidiRender::load(wholeFont_);
}

// Up to kAhead past the play position, or until the worker is wanted for
// something else. A synthesiser freed earlier is replaced by a new one
// brought to the end of what is kept; without one the piece ends there.
void SdlMidi::renderBlocks(std::unique_lock<std::mutex>& hold) {
  if (!render_) {
    const long kept = rendered_;
    hold.unlock();
    std::unique_ptr<MidiRender> render = MidiRender::make(pieceFont_, piece_);
    if (render) render->skip(kept);
    hold.lock();
    render_ = std::move(render);
    if (!render_) {
      complete_ = true;
      return;
    }
  }
  while (!quit_ && !freeWanted_ && rendered_ - position_ < kAhead) {
    if (!addBlock(hold)) return;
  }
}

// Renders one block with the lock let go and adds it; the piece's last
// block is shorter, and the synthesiser goes with it.
bool SdlMidi::addBlock(std::unique_lock<std::mutex>& hold) {
  hold.unlock();
  auto block = std::make_unique<int16_t[]>(static_cast<size_t>(kBlockFrames * kChannels));
  long frames = 0;
  while (frames < kBlockFrames && render_->step(block.get() + frames * kChannels)) frames += MidiRender::kStepFrames;
  const bool over = frames < kBlockFrames;
  if (over) render_.reset();
  hold.lock();
  if (frames > 0) blocks_.push_back(std::move(block));
  rendered_ += frames;
  complete_ = over;
  return !over;
}
