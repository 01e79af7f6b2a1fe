#include "sound/sdl_audio_midi.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>


SdlMidi::SdlMidi(MusicHook hook, std::string wholeFont, std::string musicFont, std::string musicSamples)
    : hook_(std::move(hook)),
      wholeFont_(std::move(wholeFont)),
      musicFont_(std::move(musicFont)),
      musicSamples_(std::move(musicSamples)),
      worker_([this] { keepAhead(); }) {}

SdlMidi::~SdlMidi() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    quit_ = true;
  }
  work_.notify_one();
  worker_.join();
  // Unhooking waits for a callback that is running to finish.
  if (hooked_) hook_(nullptr, nullptr);
}

bool SdlMidi::isMidi(const std::vector<char>& bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "MThd", 4) == 0;
}

// With the game's music's samples there, the game's piece needs no font.
void SdlMidi::prepare() {
  std::error_code error;
  const bool samples = std::filesystem::exists(musicSamples_, error);
  {
    std::lock_guard<std::mutex> hold(lock_);
    loadWanted_ = !hooked_ && !render_ && !samples;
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
  std::unique_ptr<music_samples::Reader> samples = music_samples::Reader::open(musicSamples_, bytes);
  // Blocks after the first are whole: a file that is not is another's.
  if (samples && samples->frames() % kBlockFrames != 0) samples.reset();
  if (samples) {
    render.reset();
    hold.lock();
    piece_ = bytes;
    openFromFile(std::move(samples));
    while (rendered_ < std::min(kHeadBlocks * kBlockFrames, fileFrames_) && addBlock(hold)) {
    }
    hooked_ = true;
    hold.unlock();
    work_.notify_one();
    hook_(&SdlMidi::mix, this);
    return true;
  }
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
  hook_(&SdlMidi::mix, this);
  return true;
}

// The samples were rendered from the music's font; without it, the whole
// font plays the piece the same.
void SdlMidi::openFromFile(std::unique_ptr<music_samples::Reader> samples) {
  std::error_code error;
  pieceFont_ = std::filesystem::exists(musicFont_, error) ? musicFont_ : wholeFont_;
  fileFrames_ = samples->frames();
  samples_ = std::move(samples);
  fromFile_ = true;
  dropped_ = kHeadBlocks;
}

void SdlMidi::start() {
  std::unique_lock<std::mutex> hold(lock_);
  readAgain(hold);
  sounding_ = hooked_;
}

// The music may stay stopped a long while (the game over and the screens
// after it): what was read ahead is given back, outside the lock that the
// audio callback takes.
void SdlMidi::pause() {
  std::vector<SampleBlock> freed;
  std::lock_guard<std::mutex> hold(lock_);
  sounding_ = false;
  freed = releaseAhead();
}

void SdlMidi::resume() {
  std::unique_lock<std::mutex> hold(lock_);
  readAgain(hold);
  sounding_ = hooked_;
}

long SdlMidi::framesHeld() const {
  std::lock_guard<std::mutex> hold(lock_);
  const auto held = [](const std::vector<SampleBlock>& blocks) {
    return std::count_if(blocks.begin(), blocks.end(), [](const SampleBlock& b) { return b != nullptr; });
  };
  return static_cast<long>(held(blocks_) + held(spare_)) * kBlockFrames;
}

// Back at the start, the synthesiser is not needed until playback comes
// near the end of what is kept, which for a piece restarted at the same
// place may be never. A piece played from its file keeps only its head, and
// a synthesiser that renders past the file is far from where it plays next.
void SdlMidi::rewind() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    sounding_ = false;
    position_ = 0;
    if (fromFile_) dropAfterHead();
    freeWanted_ = fromFile_ || !needsMore();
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

bool SdlMidi::needsMore() const {
  return hooked_ && !released_ && !complete_ && rendered_ - position_ < kLowWater;
}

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

// Up to kFileAhead past the play position within the file and kAhead past
// it, or until the worker is wanted for something else. Past what the file
// serves, a synthesiser freed earlier is replaced by a new one brought to
// the end of what is kept, only once that end is near; without one the
// piece ends there.
void SdlMidi::renderBlocks(std::unique_lock<std::mutex>& hold) {
  if (fromFile_) dropPlayed();
  while (!quit_ && !freeWanted_ && rendered_ - position_ < (rendered_ < fileFrames_ ? kFileAhead : kAhead)) {
    if (rendered_ >= fileFrames_ && !render_ && (!needsMore() || !startRender(hold))) return;
    if (!addBlock(hold)) return;
  }
}

bool SdlMidi::startRender(std::unique_lock<std::mutex>& hold) {
  const long kept = rendered_;
  hold.unlock();
  std::unique_ptr<MidiRender> render = MidiRender::make(pieceFont_, piece_);
  if (render) render->skip(kept);
  hold.lock();
  render_ = std::move(render);
  if (!render_) complete_ = true;
  return render_ && rendered_ == kept;
}

// The blocks wholly played, but for the head, are kept for the next ones.
void SdlMidi::dropPlayed() {
  const size_t playing = static_cast<size_t>(position_ / kBlockFrames);
  for (; dropped_ < std::min(playing, blocks_.size()); ++dropped_)
    if (blocks_[dropped_]) spare_.push_back(std::move(blocks_[dropped_]));
}

void SdlMidi::dropAfterHead() {
  while (blocks_.size() > kHeadBlocks) {
    if (blocks_.back()) spare_.push_back(std::move(blocks_.back()));
    blocks_.pop_back();
  }
  rendered_ = std::min(rendered_, kHeadBlocks * kBlockFrames);
  complete_ = false;
  dropped_ = kHeadBlocks;
}

// Only blocks read from the file are given back: every one past the head,
// the one playing included, which is read again whole. The head stays, for
// a return to the start plays it at once; blocks synthesised could not be
// had again as fast.
std::vector<SampleBlock> SdlMidi::releaseAhead() {
  if (!fromFile_ || complete_ || rendered_ > fileFrames_) return {};
  std::vector<SampleBlock> freed = std::move(spare_);
  spare_.clear();
  const size_t from = std::min(blocks_.size(), static_cast<size_t>(std::max(kHeadBlocks, position_ / kBlockFrames)));
  for (size_t i = static_cast<size_t>(kHeadBlocks); i < blocks_.size(); ++i)
    if (blocks_[i]) freed.push_back(std::move(blocks_[i]));
  blocks_.resize(from);
  rendered_ = std::min(rendered_, static_cast<long>(from) * kBlockFrames);
  dropped_ = std::max(dropped_, from);
  released_ = true;
  return freed;
}

// As at the piece's opening: the blocks of the first half second from the
// play position are waited for, and the worker reads on while they play.
void SdlMidi::readAgain(std::unique_lock<std::mutex>& hold) {
  if (!released_) return;
  released_ = false;
  work_.notify_one();
  const long wanted = position_ + kHeadBlocks * kBlockFrames;
  added_.wait(hold, [&] { return rendered_ >= std::min(wanted, fileFrames_) || complete_; });
}

SampleBlock SdlMidi::newBlock() {
  if (spare_.empty()) return newSampleBlock(static_cast<size_t>(kBlockFrames * kChannels));
  SampleBlock block = std::move(spare_.back());
  spare_.pop_back();
  return block;
}

// Reads or renders one block with the lock let go and adds it; the piece's
// last block is shorter, and the synthesiser goes with it. A block the file
// cannot give ends what it serves: the synthesiser renders on from there.
// A block read while the piece went back to its start is not added.
bool SdlMidi::addBlock(std::unique_lock<std::mutex>& hold) {
  const long at = rendered_;
  const long fromFile = std::clamp(fileFrames_ - at, 0L, kBlockFrames);
  SampleBlock block = newBlock();
  hold.unlock();
  long frames = 0;
  bool over = false;
  if (fromFile > 0) {
    frames = samples_->read(at, fromFile, block.get()) ? fromFile : 0;
  } else {
    while (frames < kBlockFrames && render_->step(block.get() + frames * kChannels)) frames += MidiRender::kStepFrames;
    over = frames < kBlockFrames;
    if (over) render_.reset();
  }
  hold.lock();
  if (rendered_ != at) {
    spare_.push_back(std::move(block));
    return false;
  }
  if (fromFile > 0 && frames == 0) fileFrames_ = at;
  if (frames > 0) blocks_.push_back(std::move(block));
  if (frames == 0) spare_.push_back(std::move(block));
  rendered_ += frames;
  complete_ = over;
  added_.notify_all();
  return !over;
}
