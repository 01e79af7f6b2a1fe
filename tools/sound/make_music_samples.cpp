// Renders the game's piece with the synthesiser and settings the game plays
// it with, from its music font, and writes the samples the game plays it
// from (sound/music_samples): from the start to where the music timer brings
// it back, and as far beyond as the engine reads ahead of the play position,
// so that a piece played as the game plays it never needs the synthesiser.
//
// Usage: make_music_samples <font.sf2> <piece.mid> <out.pcm>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "harness/timer2.h"
#include "sound/music_samples.h"
#include "sound/sdl_audio_midi.h"
#include "sound/sdl_midi_render.h"

namespace {

constexpr long kFrames = [] {
  const long wanted = static_cast<long>(Timer2::kPeriodMs) * MidiRender::kRate / 1000 + SdlMidi::kAhead;
  return (wanted + SdlMidi::kBlockFrames - 1) / SdlMidi::kBlockFrames * SdlMidi::kBlockFrames;
}();

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_music_samples <font.sf2> <piece.mid> <out.pcm>\n");
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  const std::vector<char> piece((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::unique_ptr<MidiRender> render = MidiRender::make(argv[1], piece);
  if (!render) {
    std::fprintf(stderr, "make_music_samples: cannot render %s with %s\n", argv[2], argv[1]);
    return 1;
  }
  std::vector<int16_t> samples(static_cast<size_t>(kFrames * MidiRender::kChannels));
  long frames = 0;
  while (frames < kFrames && render->step(samples.data() + frames * MidiRender::kChannels))
    frames += MidiRender::kStepFrames;
  samples.resize(static_cast<size_t>(frames * MidiRender::kChannels));
  if (!music_samples::write(argv[3], piece, samples)) {
    std::fprintf(stderr, "make_music_samples: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
