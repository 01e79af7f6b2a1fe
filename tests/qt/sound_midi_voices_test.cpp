// The game's piece rendered offline: with the engine's voice count and with
// FluidSynth's default of 256 (a piece that needed more voices than the
// engine gives it would lose notes to voice stealing and sound different),
// and by the engine's renderer, whose samples must be those of the live
// synthesis however they are written and however the font is loaded.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "sound/sdl_midi_render.h"
#include "support/live_synthesis.h"

namespace {

constexpr long kMostFrames = 120L * MidiRender::kRate;

class MidiPiece : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kTestSoundFont)) GTEST_SKIP() << "no sound font " << kTestSoundFont;
    piece_ = fileBytes(std::string(GAME_DIR) + "/れっぽら.mid");
    ASSERT_FALSE(piece_.empty()) << "the piece is missing";
  }
  std::vector<char> piece_;
};

// The whole piece, to the step after which it is over, with a fresh
// renderer taking over from one that was freed `handOver` frames in.
std::vector<int16_t> rendered(const std::vector<char>& piece, long handOver) {
  std::unique_ptr<MidiRender> render = MidiRender::make(kTestSoundFont, piece);
  std::vector<int16_t> out;
  if (!render) return out;
  std::vector<int16_t> step(static_cast<size_t>(MidiRender::kStepFrames * MidiRender::kChannels));
  while (static_cast<long>(out.size()) < MidiRender::kChannels * kMostFrames && render->step(step.data())) {
    out.insert(out.end(), step.begin(), step.end());
    if (static_cast<long>(out.size()) != MidiRender::kChannels * handOver) continue;
    render = MidiRender::make(kTestSoundFont, piece);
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
  for (long at : {0L, handOver}) {
    const std::vector<int16_t> out = rendered(piece_, at);
    EXPECT_EQ(out.size(), live.size()) << "handed over at frame " << at;
    EXPECT_TRUE(out == live) << "handed over at frame " << at;
  }
}

}  // namespace
