// Sound from a whole game: SDL's disk driver writes what the game mixes, so
// the test can tell sound from silence.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "support/game_run.h"

namespace {

// The loudest sample of the mixed output (signed 16-bit or 32-bit float,
// read as 16-bit words: either way silence is all zero).
int peak(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int loudest = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    int16_t sample = static_cast<int16_t>((static_cast<uint8_t>(bytes[i + 1]) << 8) | static_cast<uint8_t>(bytes[i]));
    loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  }
  return loudest;
}

TEST(Sound, AGameStartsItsMusic) {
  GameRun run = runDemo("10 down space\n14 up space\n90 end\n", {.dumpTicks = "", .timed = false, .audioDriver = "disk"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_GT(peak(run.audioFile), 500);
}

TEST(Sound, MusicAndEffectsSwitchedOffStaySilent) {
  GameRun run = runDemo("3 menu bgm\n4 menu sound\n10 down space\n14 up space\n40 down space\n60 up space\n90 end\n",
                        {.dumpTicks = "", .timed = false, .audioDriver = "disk"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(run.dumps.back().value("bgmChecked").toBool());
  EXPECT_GT(std::ifstream(run.audioFile, std::ios::ate | std::ios::binary).tellg(), 10000);  // the device ran
  EXPECT_EQ(peak(run.audioFile), 0);
}

}  // namespace
