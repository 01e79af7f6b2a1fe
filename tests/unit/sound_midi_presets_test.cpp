// The presets a MIDI file's notes sound with, read as FluidSynth's player
// plays it: programs in effect at each note, the percussion channel's bank,
// channels spread over tracks, and the files it cannot answer for.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sound/midi_presets.h"

namespace {

using Track = std::vector<unsigned char>;
using Presets = std::optional<std::set<MidiPreset>>;

// Builds a format 1 file whose division, 0x01E0, is 480 ticks to the quarter note. The track count
// fills only the low byte of its field, so a case can have at most 255 tracks.
std::vector<char> midiFile(const std::vector<Track>& tracks) {
  std::vector<char> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<char>(tracks.size()), 0x01, char(0xE0)};
  for (Track t : tracks) {
    // Works on a copy of the track and ends it with an end-of-track event at delta 0, so the cases
    // list only their own events.
    t.insert(t.end(), {0x00, 0xFF, 0x2F, 0x00});
    // The length is big-endian and counts the four bytes just added: a 4-byte note gives 8. Only
    // its low two bytes are written, so a track must stay under 65536 bytes.
    out.insert(out.end(), {'M', 'T', 'r', 'k', 0, 0, static_cast<char>(t.size() >> 8), static_cast<char>(t.size() & 0xFF)});
    out.insert(out.end(), t.begin(), t.end());
  }
  return out;
}

struct Case {
  std::string what;
  std::vector<Track> tracks;
  // No value means the file cannot be answered for; an empty set means it was read and sounds
  // nothing.
  Presets presets;
};

// Each event starts with its delta time, and the low half of a status byte is the channel. Under
// running status, 10, 62, 100 after a 0x91 note is a delta of 10, then key 62 at velocity 100 on
// channel 1.
TEST(MidiPresets, AreThoseInEffectAtEachNote) {
  const std::vector<Case> cases = {
      {"a program, then a note", {{0, 0xC0, 80, 0, 0x90, 60, 100}}, std::set<MidiPreset>{{0, 80}}},
      {"a note on the first program, then another program and a note",
       {{0, 0x92, 60, 100, 0, 0xC2, 33, 0, 0x92, 40, 90}}, std::set<MidiPreset>{{0, 0}, {0, 33}}},
      {"running status, a program with no note after it",
       {{0, 0xC1, 4, 0, 0x91, 60, 100, 10, 62, 100, 0, 0xC1, 7}}, std::set<MidiPreset>{{0, 4}}},
      {"the percussion channel's bank", {{0, 0xC9, 25, 0, 0x99, 36, 100}}, std::set<MidiPreset>{{128, 25}}},
      {"a note-on at velocity 0 is a release", {{0, 0xC0, 80, 0, 0x90, 60, 0}}, std::set<MidiPreset>{}},
      {"a meta event and other controllers", {{0, 0xFF, 0x51, 3, 7, 0xA1, 0x20, 0, 0xB0, 7, 100, 0, 0xE0, 0, 64,
                                               0, 0xC0, 9, 0, 0x90, 60, 100}},
       std::set<MidiPreset>{{0, 9}}},
      {"a channel over two tracks may sound any of its programs",
       {{0, 0xC0, 5}, {0, 0x90, 60, 100}}, std::set<MidiPreset>{{0, 0}, {0, 5}}},
      {"a channel to a track each", {{0, 0xC0, 5, 0, 0x90, 60, 100}, {0, 0xC1, 6, 0, 0x91, 60, 100}},
       std::set<MidiPreset>{{0, 5}, {0, 6}}},
      {"a bank select", {{0, 0xB0, 0, 1, 0, 0xC0, 5, 0, 0x90, 60, 100}}, std::nullopt},
      {"a bank select's low byte", {{0, 0xB0, 32, 1, 0, 0x90, 60, 100}}, std::nullopt},
      {"a system exclusive message", {{0, 0xF0, 3, 0x7E, 0x7F, 0xF7, 0, 0x90, 60, 100}}, std::nullopt},
      {"a note cut short", {{0, 0x90, 60}}, std::nullopt},
      {"data with no status before it", {{0, 60, 100}}, std::nullopt},
      {"a program out of range", {{0, 0xC0, 0xD2, 0, 0x90, 60, 100}}, std::nullopt},
      {"a velocity out of range", {{0, 0x90, 60, 0x90}}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(presetsSounded(midiFile(c.tracks)), c.presets) << c.what;
}

TEST(MidiPresets, AreUnknownForAFileThatIsNoMidiFile) {
  std::vector<char> file = midiFile({{0, 0x90, 60, 100}});
  // The unchanged file must be readable, or the failures below would prove nothing.
  EXPECT_TRUE(presetsSounded(file).has_value());
  std::vector<char> renamed = file;
  // The header chunk takes 14 bytes, 8 of id and length and 6 of data, so index 14 is the first
  // letter of the track's id.
  renamed[14] = 'X';
  EXPECT_EQ(presetsSounded(renamed), std::nullopt) << "a track that is not one";
  // The track still claims 8 bytes but has 5; its note is whole, so only the length gives the cut
  // away.
  EXPECT_EQ(presetsSounded(std::vector<char>(file.begin(), file.end() - 3)), std::nullopt) << "a track cut short";
  EXPECT_EQ(presetsSounded({'R', 'I', 'F', 'F'}), std::nullopt) << "another file";
}

}  // namespace
