// The game's piece rendered offline with the music engine's voice count and
// with FluidSynth's default of 256: a piece that needed more voices than the
// engine gives it would lose notes to voice stealing and sound different.

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "sound/sdl_audio_midi.h"

namespace {

// Plays one MIDI piece into memory twice, each time through a new synthesiser that differs only in
// its voice limit, and compares the two sample vectors exactly. The test reads the piece once and
// hands the same bytes to both renders. It is skipped when the sound font is not installed,
// because nothing can sound without it.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::vector<int16_t> renderPiece(const std::vector<char>& piece, int voices) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", SdlMidi::kRate);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.polyphony", voices);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_synth_sfload(synth, kSoundFont, 1);
  fluid_player_t* player = new_fluid_player(synth);
  fluid_player_add_mem(player, piece.data(), piece.size());
  fluid_player_play(player);
  constexpr int kFrames = 1024;
  // Caps the render at about 120 seconds of sound, so the loop ends even if the player never
  // finishes.
  constexpr int kMostBlocks = SdlMidi::kRate * 120 / kFrames;
  std::vector<int16_t> out;
  int16_t block[2 * kFrames];
  for (int i = 0; i < kMostBlocks; ++i) {
    // Both channels share one buffer: offsets 0 and 1 with a step of 2 interleave left and right.
    fluid_synth_write_s16(synth, kFrames, block, 0, 2, block, 1, 2);
    out.insert(out.end(), block, block + 2 * kFrames);
    // Notes can still ring after the player's last event, so the loop also waits for the voices to
    // fall silent.
    if (fluid_player_get_status(player) == FLUID_PLAYER_DONE && fluid_synth_get_active_voice_count(synth) == 0) break;
  }
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return out;
}

}  // namespace

TEST(MidiVoices, ThePieceSoundsTheSameWithTheEnginesVoicesAsWithTheDefault) {
  if (!std::filesystem::exists(kSoundFont)) GTEST_SKIP() << "no sound font " << kSoundFont;
  std::ifstream in(std::filesystem::path(GAME_DIR) / "れっぽら.mid", std::ios::binary);
  ASSERT_TRUE(in) << "the piece is missing";
  const std::vector<char> piece((std::istreambuf_iterator<char>(in)), {});
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  const std::vector<int16_t> full = renderPiece(piece, 256);
  const std::vector<int16_t> engine = renderPiece(piece, SdlMidi::kVoices);
  ASSERT_GT(full.size(), static_cast<size_t>(SdlMidi::kRate));  // the piece played
  EXPECT_TRUE(full == engine) << "the piece needs more than " << SdlMidi::kVoices << " voices";
}
