// Checks the sound files the build writes beside the game: the effects are
// 16-bit PCM mono WAV files of their intended lengths that neither clip nor
// click at their ends, and the music is a well-formed Standard MIDI File.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Loads whole files from GAME_DIR into byte vectors and checks their fields at fixed offsets, with
// small decoders for little-endian WAV numbers, big-endian MIDI numbers and four-character chunk
// names. One parameterised test runs for each row of the effects table; a second test walks the
// music's chunks from one length field to the next. A file that cannot be opened comes back as an
// empty vector, so both tests assert a minimum size before decoding.
std::vector<uint8_t> readGameFile(const std::string& name) {
  std::ifstream in(std::string(GAME_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Goes from the last byte, the most significant, down to the first: 0x44 0xAC becomes 0xAC44, or
// 44100. Reading past the end throws from at().
uint32_t little(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b.at(at + i);
  return value;
}

uint32_t big(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | b.at(at + i);
  return value;
}

// Unlike the number readers this has no bounds check: the caller must know that four bytes exist
// at the offset.
std::string tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

struct EffectCase {
  const char* name;
  const char* file;
  int minMs, maxMs;
};

void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.file; }

class EffectFileTest : public testing::TestWithParam<EffectCase> {};

TEST_P(EffectFileTest, IsShortCleanMonoPcm) {
  const EffectCase& c = GetParam();
  std::vector<uint8_t> wav = readGameFile(c.file);
  ASSERT_GE(wav.size(), 44u) << c.file << " exists";
  EXPECT_EQ(tag(wav, 0), "RIFF");
  EXPECT_EQ(little(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(tag(wav, 8), "WAVE");
  EXPECT_EQ(tag(wav, 12), "fmt ");
  EXPECT_EQ(little(wav, 20, 2), 1u) << "PCM";
  EXPECT_EQ(little(wav, 22, 2), 1u) << "mono";
  uint32_t rate = little(wav, 24, 4);
  EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
  EXPECT_EQ(little(wav, 34, 2), 16u) << "bits per sample";
  // Finding the tag at 36 means the format chunk is 16 bytes long with no other chunk after it,
  // since 12 + 8 + 16 = 36.
  ASSERT_EQ(tag(wav, 36), "data");
  uint32_t bytes = little(wav, 40, 4);
  ASSERT_EQ(bytes, wav.size() - 44);

  size_t frames = bytes / 2;
  double ms = 1000.0 * static_cast<double>(frames) / rate;
  EXPECT_GE(ms, c.minMs);
  EXPECT_LE(ms, c.maxMs);
  std::vector<int> s;
  // The cast restores the sign: 0xFFFF reads as 65535 and becomes -1.
  for (size_t i = 0; i < frames; ++i) s.push_back(static_cast<int16_t>(little(wav, 44 + 2 * i, 2)));
  int peak = 0;
  for (int v : s) peak = std::max(peak, std::abs(v));
  EXPECT_GT(peak, 3000) << "audible";
  EXPECT_LT(peak, 32000) << "no clipping";
  EXPECT_LT(std::abs(s.front()), 500) << "starts without a click";
  EXPECT_LT(std::abs(s.back()), 500) << "ends without a click";
}

INSTANTIATE_TEST_SUITE_P(GameEffects, EffectFileTest,
                         testing::Values(EffectCase{"Turn", "kaiten.wav", 40, 80}, EffectCase{"Land", "落下.wav", 90, 150},
                                         EffectCase{"Vanish", "消える.wav", 250, 350},
                                         EffectCase{"GameOver", "20.wav", 1200, 1800}),
                         [](const testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

// Header, one chunk per announced track, each track ended by its
// end-of-track event.
TEST(MusicFileTest, IsAStandardMidiFileOfWholeTracks) {
  std::vector<uint8_t> mid = readGameFile("れっぽら.mid");
  ASSERT_GE(mid.size(), 14u);
  ASSERT_EQ(tag(mid, 0), "MThd");
  ASSERT_EQ(big(mid, 4, 4), 6u);
  EXPECT_EQ(big(mid, 8, 2), 1u) << "format 1";
  uint32_t tracks = big(mid, 10, 2);
  EXPECT_GE(tracks, 4u) << "melody, chords, bass and drums at least";
  EXPECT_GT(big(mid, 12, 2), 0u) << "ticks per quarter note";
  size_t at = 14;
  for (uint32_t t = 0; t < tracks; ++t) {
    ASSERT_LE(at + 8, mid.size()) << "track " << t;
    ASSERT_EQ(tag(mid, at), "MTrk") << "track " << t;
    // The length excludes the chunk's own 8-byte header, so a track at 14 with length 20 ends at
    // 42.
    size_t end = at + 8 + big(mid, at + 4, 4);
    ASSERT_LE(end, mid.size()) << "track " << t;
    EXPECT_EQ(std::vector<uint8_t>(mid.begin() + end - 3, mid.begin() + end), (std::vector<uint8_t>{0xFF, 0x2F, 0x00}))
        << "track " << t;
    at = end;
  }
  // Holds only if the last announced track ends the file, with no bytes left over.
  EXPECT_EQ(at, mid.size());
}

}  // namespace
