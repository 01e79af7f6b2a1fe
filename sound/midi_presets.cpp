#include "sound/midi_presets.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kChannels = 16;
constexpr int kPercussionChannel = 9;
constexpr int kBankSelect = 0;
constexpr int kBankSelectLow = 32;

// What one channel did in the whole file.
struct ChannelUse {
  std::set<int> programs;   // every program selected, in any track
  std::set<int> sounded;    // the programs in effect at its notes, track by track
  int track = -1;           // the track of its first event
  bool spread = false;      // its events are in more than one track
};

class Reader {
 public:
  Reader(const unsigned char* at, size_t size) : at_(at), end_(at + size) {}
  bool done() const { return at_ >= end_; }
  bool has(size_t n) const { return static_cast<size_t>(end_ - at_) >= n; }
  int byte() { return has(1) ? *at_++ : -1; }
  bool skip(size_t n) {
    if (!has(n)) return false;
    at_ += n;
    return true;
  }
  long number() {
    long value = 0;
    for (int i = 0; i < 4; ++i) {
      const int b = byte();
      if (b < 0) return -1;
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    return -1;
  }
  uint32_t big(int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<uint32_t>(byte() & 0xFF);
    return value;
  }
  const unsigned char* at() const { return at_; }

 private:
  const unsigned char* at_;
  const unsigned char* end_;
};

int dataBytes(int status) {
  const int kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

void noteTrack(ChannelUse& use, int track) {
  if (use.track < 0) use.track = track;
  if (use.track != track) use.spread = true;
}

// One track's events; false for a file that cannot be read or that selects
// banks, holds system messages (system exclusive ones among them) or a
// data byte out of range.
bool readTrack(Reader track, int index, std::array<ChannelUse, kChannels>& channels) {
  std::array<int, kChannels> program{};
  int status = 0;
  while (!track.done()) {
    if (track.number() < 0) return false;
    int b = track.byte();
    if (b < 0) return false;
    if (b == 0xFF) {
      if (track.byte() < 0) return false;
      const long length = track.number();
      if (length < 0 || !track.skip(static_cast<size_t>(length))) return false;
      continue;
    }
    int first = b;
    if (b & 0x80) {
      status = b;
      first = track.byte();
    }
    if (!(status & 0x80) || (status & 0xF0) == 0xF0 || first < 0) return false;
    const int second = dataBytes(status) == 2 ? track.byte() : 0;
    if (second < 0 || ((first | second) & 0x80)) return false;
    const int channel = status & 0x0F;
    const int kind = status & 0xF0;
    ChannelUse& use = channels[static_cast<size_t>(channel)];
    if (kind == 0xB0 && (first == kBankSelect || first == kBankSelectLow)) return false;
    if (kind == 0xC0) {
      program[static_cast<size_t>(channel)] = first;
      use.programs.insert(first);
      noteTrack(use, index);
    }
    if (kind == 0x90 && second > 0) {
      use.sounded.insert(program[static_cast<size_t>(channel)]);
      noteTrack(use, index);
    }
  }
  return true;
}

}  // namespace

// A channel whose program changes and notes are all in one track sounds the
// programs in effect at its notes in that track. The player reads the tracks
// side by side, so a channel spread over tracks may sound any program it
// selects anywhere, or the first.
std::optional<std::set<MidiPreset>> presetsSounded(const std::vector<char>& midi) {
  Reader file(reinterpret_cast<const unsigned char*>(midi.data()), midi.size());
  if (!file.has(14) || std::memcmp(file.at(), "MThd", 4) != 0) return std::nullopt;
  file.skip(4);
  const uint32_t headerLength = file.big(4);
  if (headerLength < 6 || !file.has(headerLength)) return std::nullopt;
  file.skip(2);
  const uint32_t tracks = file.big(2);
  file.skip(headerLength - 4);
  std::array<ChannelUse, kChannels> channels;
  for (uint32_t t = 0; t < tracks; ++t) {
    if (!file.has(8) || std::memcmp(file.at(), "MTrk", 4) != 0) return std::nullopt;
    file.skip(4);
    const uint32_t length = file.big(4);
    if (!file.has(length)) return std::nullopt;
    if (!readTrack(Reader(file.at(), length), static_cast<int>(t), channels)) return std::nullopt;
    file.skip(length);
  }
  std::set<MidiPreset> presets;
  for (int c = 0; c < kChannels; ++c) {
    const ChannelUse& use = channels[static_cast<size_t>(c)];
    if (use.sounded.empty()) continue;
    std::set<int> programs = use.sounded;
    if (use.spread) {
      programs.insert(use.programs.begin(), use.programs.end());
      programs.insert(0);
    }
    const int bank = c == kPercussionChannel ? MidiPreset::kPercussionBank : 0;
    for (int p : programs) presets.insert({bank, p});
  }
  return presets;
}
