/*
 * Stores rendered samples behind a fixed header and reads them back, building numbers byte by byte
 * so that the machine's own byte order does not matter. write() records the piece's hash and the
 * frame count; open() checks both, against the piece given and the file's size, before read()
 * serves ranges of frames.
 */
#include "sound/music_samples.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace music_samples {

namespace {

void put64(char* at, uint64_t value) {
  for (int i = 0; i < 8; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

uint64_t get64(const char* at) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(at[i]);
  return value;
}

}  // namespace

uint64_t pieceHash(const std::vector<char>& piece) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  // Without the unsigned cast, bytes from 0x80 up could be sign-extended and change the hash.
  for (char c : piece) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

bool write(const std::string& path, const std::vector<char>& piece, const std::vector<int16_t>& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  char header[kHeaderBytes];
  std::memcpy(header, kTag, sizeof kTag);
  put64(header + 8, pieceHash(piece));
  // Frames, not samples: 10 stereo samples count as 5.
  put64(header + 16, samples.size() / kChannels);
  out.write(header, kHeaderBytes);
  std::vector<char> bytes(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Unsigned, so that the shift gives the plain high byte: -2 is 0xFFFE and is stored as FE FF.
    const auto v = static_cast<uint16_t>(samples[i]);
    bytes[2 * i] = static_cast<char>(v & 0xff);
    bytes[2 * i + 1] = static_cast<char>(v >> 8);
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::unique_ptr<Reader> Reader::open(const std::string& path, const std::vector<char>& piece) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return nullptr;
  auto reader = std::make_unique<Reader>();
  reader->in_.open(path, std::ios::binary);
  char header[kHeaderBytes];
  if (!reader->in_.read(header, kHeaderBytes)) return nullptr;
  if (std::memcmp(header, kTag, sizeof kTag) != 0 || get64(header + 8) != pieceHash(piece)) return nullptr;
  const uint64_t frames = get64(header + 16);
  // 100 frames need 24 + 100 * 2 * 2 = 424 bytes; a file cut short is refused here.
  if (size != kHeaderBytes + frames * kChannels * 2) return nullptr;
  reader->frames_ = static_cast<long>(frames);
  return reader;
}

// The samples are read into `out` and turned from little-endian in place.
bool Reader::read(long at, long count, int16_t* out) {
  if (at < 0 || count < 0 || at + count > frames_) return false;
  // An earlier failed read leaves the stream's error flags set, and seekg would then fail too.
  in_.clear();
  in_.seekg(kHeaderBytes + at * kChannels * 2);
  // `out` must have room for count * kChannels samples.
  auto* bytes = reinterpret_cast<unsigned char*>(out);
  if (!in_.read(reinterpret_cast<char*>(bytes), count * kChannels * 2)) return false;
  for (long i = 0; i < count * kChannels; ++i)
    out[i] = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
  return true;
}

}  // namespace music_samples
