#pragma once
// The game's piece rendered ahead of time: a file of 16-bit stereo samples
// beside the piece (れっぽら.pcm), written at build time by the same
// synthesiser at the same settings and font the game renders it with, from
// the piece's start to a little past where the game brings it back to its
// start. The engine plays the piece from it, read a block at a time, so that
// a piece played within it needs no synthesiser.
//
// The file starts with a header: a tag, the hash of the MIDI file it was
// rendered from (so that any other piece is not played from it) and its
// length in frames; the samples follow, little-endian, left then right.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace music_samples {

constexpr char kTag[8] = {'R', 'P', 'P', 'C', 'M', '1', 0, 0};
constexpr long kHeaderBytes = 24;
constexpr int kChannels = 2;

// A hash of the MIDI file's bytes (64-bit FNV-1a).
uint64_t pieceHash(const std::vector<char>& piece);

// Writes the header and `samples` (frames * kChannels of them); false when
// the file cannot be written.
bool write(const std::string& path, const std::vector<char>& piece, const std::vector<int16_t>& samples);

// The file of samples rendered from `piece`, open for reading.
class Reader {
 public:
  // Null when the file is missing, was rendered from another piece, or its
  // size is not that of its header's length.
  static std::unique_ptr<Reader> open(const std::string& path, const std::vector<char>& piece);
  long frames() const { return frames_; }
  // Reads `count` frames from frame `at` into `out`; false when they are not
  // all in the file or cannot be read.
  bool read(long at, long count, int16_t* out);

 private:
  std::ifstream in_;
  long frames_ = 0;
};

}  // namespace music_samples
