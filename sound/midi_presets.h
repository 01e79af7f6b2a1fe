#pragma once
// The sound font presets a Standard MIDI File's notes sound with, as
// FluidSynth's player plays it: every channel starts at program 0, the
// percussion channel (10) in the percussion bank, and a program change
// selects that program in the channel's bank.

#include <compare>
#include <optional>
#include <set>
#include <vector>

struct MidiPreset {
  static constexpr int kPercussionBank = 128;
  int bank = 0;
  int program = 0;
  auto operator<=>(const MidiPreset&) const = default;
};

// The presets of every note played, or nothing when the file cannot be read
// or it may reach others: a bank select or a system exclusive message (which
// can change what a channel plays) in any track.
std::optional<std::set<MidiPreset>> presetsSounded(const std::vector<char>& midi);
