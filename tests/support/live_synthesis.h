#pragma once
// A MIDI piece synthesised as a plain FluidSynth synthesiser plays it live:
// the sound font loaded whole, the music's gain and rate, written in the
// sound device's buffers of 1024 frames from the start until the buffer after
// which the piece has played out and its last notes have died away. What the
// music engine plays must be these samples.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kTestSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// 16-bit stereo frames, interleaved; at most `mostFrames` of them.
std::vector<int16_t> liveSynthesis(const std::vector<char>& piece, int voices, long mostFrames);

// The bytes of a file.
std::vector<char> fileBytes(const std::string& path);
