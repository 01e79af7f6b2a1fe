// The presets of any bytes read as a MIDI file: either none can be told, or
// every one is a program of the melodic or the percussion bank.

#include <cstdint>
#include <vector>

#include "sound/midi_presets.h"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<char> bytes(data, data + size);
  const auto presets = presetsSounded(bytes);
  if (!presets) return 0;
  for (const MidiPreset& p : *presets) {
    require(p.bank == 0 || p.bank == MidiPreset::kPercussionBank);
    require(p.program >= 0 && p.program < 128);
  }
  return 0;
}
