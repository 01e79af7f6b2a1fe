// The game's piece rendered offline from start to end, as the music engine
// plays it: its synthesiser settings, the sound font and blocks of the
// device's buffer size. The 16-bit stereo samples go to OUT, so that two
// builds or two settings can be compared byte for byte; the seconds of music
// and the CPU seconds of the rendering go to standard output. NAME=VALUE
// arguments set integer settings over the engine's (synth.chorus.active=0).

#include <fluidsynth.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sound/sdl_midi_render.h"

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kFrames = 1024;

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s GAME_DIR OUT [NAME=VALUE...]\n", argv[0]);
    return 2;
  }
  std::ifstream in(std::string(argv[1]) + "/れっぽら.mid", std::ios::binary);
  const std::vector<char> piece((std::istreambuf_iterator<char>(in)), {});
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_settings_t* settings = MidiRender::newSettings();
  for (int i = 3; i < argc; ++i) {
    std::string setting = argv[i];
    size_t eq = setting.find('=');
    if (eq == std::string::npos ||
        fluid_settings_setint(settings, setting.substr(0, eq).c_str(), std::stoi(setting.substr(eq + 1))) != FLUID_OK) {
      std::fprintf(stderr, "cannot set %s\n", argv[i]);
      return 2;
    }
  }
  const double start = cpuSeconds();
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (fluid_synth_sfload(synth, kSoundFont, 1) == FLUID_FAILED) return 1;
  fluid_synth_set_gain(synth, MidiRender::kGain);
  fluid_player_t* player = new_fluid_player(synth);
  if (fluid_player_add_mem(player, piece.data(), piece.size()) != FLUID_OK) return 1;
  const double loaded = cpuSeconds();
  fluid_player_play(player);
  std::vector<int16_t> out;
  int16_t block[2 * kFrames];
  while (fluid_player_get_status(player) != FLUID_PLAYER_DONE || fluid_synth_get_active_voice_count(synth) > 0) {
    fluid_synth_write_s16(synth, kFrames, block, 0, 2, block, 1, 2);
    out.insert(out.end(), block, block + 2 * kFrames);
  }
  const double rendered = cpuSeconds();
  std::ofstream(argv[2], std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size() * sizeof(int16_t)));
  std::printf("music %.2f s, loading %.3f s CPU, rendering %.3f s CPU (%.2f %% of a core)\n",
              static_cast<double>(out.size() / 2) / MidiRender::kRate, loaded - start, rendered - loaded,
              100.0 * (rendered - loaded) * MidiRender::kRate / static_cast<double>(out.size() / 2));
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return 0;
}
