// The game's piece rendered offline: with the engine's voice count and with
// FluidSynth's default of 256 (a piece that needed more voices than the
// engine gives it would lose notes to voice stealing and sound different),
// and by the engine's renderer, whose samples must be those of the live
// synthesis however they are written and however the font is loaded, from
// the whole font or from the game's music's own font of the piece's presets.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sound/sdl_midi_render.h"
#include "support/live_synthesis.h"

namespace {

constexpr long kMostFrames = 120L * MidiRender::kRate;
const std::string kMusicFont = std::string(GAME_DIR) + "/れっぽら.sf2";

class MidiPiece : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kTestSoundFont)) GTEST_SKIP() << "no sound font " << kTestSoundFont;
    piece_ = fileBytes(std::string(GAME_DIR) + "/れっぽら.mid");
    ASSERT_FALSE(piece_.empty()) << "the piece is missing";
    ASSERT_TRUE(std::filesystem::exists(kMusicFont)) << "the music's font is missing";
  }
  std::vector<char> piece_;
};

// The whole piece, to the step after which it is over, with a fresh
// renderer taking over from one that was freed `handOver` frames in.
std::vector<int16_t> rendered(const std::string& font, const std::vector<char>& piece, long handOver) {
  std::unique_ptr<MidiRender> render = MidiRender::make(font, piece);
  std::vector<int16_t> out;
  if (!render) return out;
  std::vector<int16_t> step(static_cast<size_t>(MidiRender::kStepFrames * MidiRender::kChannels));
  while (static_cast<long>(out.size()) < MidiRender::kChannels * kMostFrames && render->step(step.data())) {
    out.insert(out.end(), step.begin(), step.end());
    if (static_cast<long>(out.size()) != MidiRender::kChannels * handOver) continue;
    render = MidiRender::make(font, piece);
    render->skip(handOver);
  }
  return out;
}

TEST_F(MidiPiece, SoundsTheSameWithTheEnginesVoicesAsWithTheDefault) {
  const std::vector<int16_t> full = liveSynthesis(piece_, 256, kMostFrames);
  const std::vector<int16_t> engine = liveSynthesis(piece_, MidiRender::kVoices, kMostFrames);
  ASSERT_GT(full.size(), static_cast<size_t>(MidiRender::kRate));  // the piece played
  EXPECT_TRUE(full == engine) << "the piece needs more than " << MidiRender::kVoices << " voices";
}

TEST_F(MidiPiece, TheRendererWritesTheLiveSynthesisToItsEnd) {
  const std::vector<int16_t> live = liveSynthesis(piece_, MidiRender::kVoices, kMostFrames);
  ASSERT_GT(live.size(), static_cast<size_t>(MidiRender::kRate));
  ASSERT_LT(live.size(), static_cast<size_t>(MidiRender::kChannels * kMostFrames)) << "the piece ends";
  const long handOver = 17L * MidiRender::kRate / MidiRender::kStepFrames * MidiRender::kStepFrames;
  for (const std::string& font : {std::string(kTestSoundFont), kMusicFont}) {
    for (long at : {0L, handOver}) {
      const std::vector<int16_t> out = rendered(font, piece_, at);
      EXPECT_EQ(out.size(), live.size()) << font << ", handed over at frame " << at;
      EXPECT_TRUE(out == live) << font << ", handed over at frame " << at;
    }
  }
}

// The music's font holds the presets of the game's piece and no others: a
// piece on the first program, the piano, needs the whole font.
TEST_F(MidiPiece, TheMusicsFontHoldsThePresetsOfTheGamesPieceOnly) {
  const std::vector<char> piano = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, char(0xE0),
                                   'M', 'T', 'r', 'k', 0, 0, 0, 8, 0, char(0x90), 0x3C, 0x64, 0, char(0xFF), 0x2F, 0};
  const std::unique_ptr<MidiRender> whole = MidiRender::load(kTestSoundFont);
  const std::unique_ptr<MidiRender> music = MidiRender::load(kMusicFont);
  ASSERT_TRUE(whole && music);
  EXPECT_TRUE(whole->holdsPresetsOf(piece_));
  EXPECT_TRUE(whole->holdsPresetsOf(piano));
  EXPECT_TRUE(music->holdsPresetsOf(piece_));
  EXPECT_FALSE(music->holdsPresetsOf(piano));
  EXPECT_LT(std::filesystem::file_size(kMusicFont), std::filesystem::file_size(kTestSoundFont) / 8);
}

}  // namespace
