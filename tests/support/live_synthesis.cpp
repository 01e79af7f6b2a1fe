/*
 * Renders a MIDI piece held in memory into a vector of samples, one block of 1024 frames at a
 * time, and reads whole files into bytes.
 */
#include "support/live_synthesis.h"

#include <fluidsynth.h>

#include <fstream>
#include <iterator>

std::vector<int16_t> liveSynthesis(const std::vector<char>& piece, int voices, long mostFrames) {
  constexpr int kFrames = 1024;
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", 44100);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.polyphony", voices);
  fluid_synth_t* synth = new_fluid_synth(settings);
  std::vector<int16_t> out;
  if (fluid_synth_sfload(synth, kTestSoundFont, 1) != FLUID_FAILED) {
    fluid_synth_set_gain(synth, 1.2f);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add_mem(player, piece.data(), piece.size());
    fluid_player_play(player);
    int16_t block[2 * kFrames];
    // out counts samples, two a frame: with mostFrames 1500 the loop stops at 4096 samples at the
    // latest, and the resize below cuts them to 3000.
    while (static_cast<long>(out.size()) < 2 * mostFrames) {
      fluid_synth_write_s16(synth, kFrames, block, 0, 2, block, 1, 2);
      out.insert(out.end(), block, block + 2 * kFrames);
      // The player is done at the piece's end while released notes may still sound, so both are
      // checked.
      if (fluid_player_get_status(player) == FLUID_PLAYER_DONE && fluid_synth_get_active_voice_count(synth) == 0) break;
    }
    // The player uses the synth and the synth its settings, so they are deleted in this order.
    delete_fluid_player(player);
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  if (static_cast<long>(out.size()) > 2 * mostFrames) out.resize(static_cast<size_t>(2 * mostFrames));
  return out;
}

std::vector<char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
