// The floors under the game's audio thread: the game's piece played alone
// through SDL_mixer's music hook until the process is ended, either from
// samples rendered once (`pcm`: the first 17 s, the part the game plays
// before its restart, looped) or synthesised live in the audio callback
// (`live`: the piece from its start, as the music was played before it was
// rendered ahead).

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "sound/sdl_midi_render.h"

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr long kLoopFrames = 17L * MidiRender::kRate;

struct Loop {
  std::vector<int16_t> samples;
  size_t at = 0;
};

void playLoop(void* data, Uint8* stream, int bytes) {
  auto* loop = static_cast<Loop*>(data);
  auto* out = reinterpret_cast<int16_t*>(stream);
  for (size_t i = 0; i < static_cast<size_t>(bytes) / 2; ++i) {
    out[i] = loop->samples[loop->at];
    loop->at = (loop->at + 1) % loop->samples.size();
  }
}

void playLive(void* data, Uint8* stream, int) {
  static_cast<MidiRender*>(data)->step(reinterpret_cast<int16_t*>(stream));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[2] : "";
  if (mode != "pcm" && mode != "live") {
    std::fprintf(stderr, "usage: %s GAME_DIR pcm|live\n", argv[0]);
    return 2;
  }
  std::ifstream in(std::string(argv[1]) + "/れっぽら.mid", std::ios::binary);
  const std::vector<char> piece((std::istreambuf_iterator<char>(in)), {});
  std::unique_ptr<MidiRender> render = MidiRender::make(kSoundFont, piece);
  if (!render) return 1;
  Loop loop;
  if (mode == "pcm") {
    std::vector<int16_t> step(MidiRender::kStepFrames * MidiRender::kChannels);
    while (static_cast<long>(loop.samples.size()) < kLoopFrames * MidiRender::kChannels && render->step(step.data()))
      loop.samples.insert(loop.samples.end(), step.begin(), step.end());
    render.reset();
  }
  // Ended by SIGTERM, as the bench ends every program it starts.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
  if (Mix_OpenAudioDevice(MidiRender::kRate, AUDIO_S16SYS, MidiRender::kChannels, MidiRender::kStepFrames, nullptr,
                          0) != 0) {
    return 1;
  }
  if (mode == "pcm") {
    Mix_HookMusic(playLoop, &loop);
  } else {
    Mix_HookMusic(playLive, render.get());
  }
  for (;;) pause();
}
