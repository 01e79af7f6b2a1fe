// The sound's own mixer against SDL_mixer, which mixed the game's sound
// before it: one script played through each on SDL's disk driver writes the
// same bytes. The script is carried out on the audio thread at fixed
// buffers, from inside the music's hook, so that both get each step at the
// same sample: effects cutting each other off, the effects' volume at
// several values, effects in other formats converted to the device's, one
// loud enough to clip against the music, and the game's music (from its
// samples file) started, paused, resumed, turned down, brought back to its
// start and started again.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sound/music_samples.h"
#include "sound/sdl_audio_midi.h"
#include "sound/sdl_effect.h"
#include "sound/sdl_mix.h"
#include "support/live_synthesis.h"
#include "support/waits.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRate = SdlMidi::kRate;
constexpr int kChannels = SdlMidi::kChannels;
constexpr int kBufferFrames = 1024;

void put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A PCM WAV file of `frames` frames of a sawtooth; `extra` bytes more in its
// data chunk leave a part frame at its end.
void writeWav(const fs::path& path, int rate, int channels, int bits, int frames, int extra = 0) {
  std::ofstream out(path, std::ios::binary);
  const int frameBytes = channels * bits / 8;
  const uint32_t dataBytes = static_cast<uint32_t>(frames * frameBytes + extra);
  out.write("RIFF", 4);
  put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  const std::pair<int, int> format[] = {{16, 4},   {1, 2}, {channels, 2}, {rate, 4}, {rate * frameBytes, 4},
                                        {frameBytes, 2}, {bits, 2}};
  for (auto [value, bytes] : format) put(out, static_cast<uint32_t>(value), bytes);
  out.write("data", 4);
  put(out, dataBytes, 4);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) {
      const int step = (i * (c + 3)) % 200;
      if (bits == 8) put(out, static_cast<uint32_t>(28 + step), 1);
      else put(out, static_cast<uint16_t>(static_cast<int16_t>((step - 100) * 320)), 2);
    }
  for (int i = 0; i < extra; ++i) out.put(0x55);
}

// The two mixers, driven alike.
class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual bool open(SdlMix::Stream listener, void* data) = 0;
  virtual bool load(const std::string& name, const std::string& path) = 0;
  virtual void hookMusic(SdlMix::Stream hook, void* data) = 0;
  virtual void play(const std::string& name) = 0;
  virtual void setVolume(int volume) = 0;
};

// As the game played its sound before: SDL_mixer's device with one channel,
// effects loaded by Mix_LoadWAV.
class SdlMixerMixer : public Mixer {
 public:
  ~SdlMixerMixer() override {
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
  }
  bool open(SdlMix::Stream listener, void* data) override {
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) return false;
    Mix_AllocateChannels(1);
    Mix_SetPostMix(listener, data);
    return true;
  }
  bool load(const std::string& name, const std::string& path) override {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk) chunks_[name] = chunk;
    return chunk != nullptr;
  }
  void hookMusic(SdlMix::Stream hook, void* data) override { Mix_HookMusic(hook, data); }
  void play(const std::string& name) override { Mix_PlayChannel(0, chunks_.at(name), 0); }
  void setVolume(int volume) override { Mix_Volume(0, volume); }

 private:
  std::map<std::string, Mix_Chunk*> chunks_;
};

class OwnMixer : public Mixer {
 public:
  bool open(SdlMix::Stream listener, void* data) override { return mix_.open(listener, data); }
  bool load(const std::string& name, const std::string& path) override {
    effects_[name] = SdlEffect::load(path, kRate, kChannels);
    return effects_[name] != nullptr;
  }
  void hookMusic(SdlMix::Stream hook, void* data) override { mix_.hookMusic(hook, data); }
  void play(const std::string& name) override { mix_.play(*effects_.at(name)); }
  void setVolume(int volume) override { mix_.setEffectsVolume(volume); }

 private:
  std::map<std::string, std::unique_ptr<SdlEffect>> effects_;  // outlived by the device
  SdlMix mix_{kRate, kChannels, kBufferFrames};
};

struct Step {
  int buffer;
  std::function<void(Mixer&, SdlMidi&)> action;
};

// The steps of the script, each at the start of its buffer, before the
// music is written into it.
const std::vector<Step>& script() {
  static const std::vector<Step> steps = {
      {0, [](Mixer& m, SdlMidi&) { m.play("kaiten"); }},
      {4, [](Mixer&, SdlMidi& music) { music.start(); }},
      {9, [](Mixer& m, SdlMidi&) { m.play("落下"); }},
      {14, [](Mixer& m, SdlMidi&) { m.setVolume(64); }},
      {17, [](Mixer& m, SdlMidi&) { m.play("mono8"); }},
      {24, [](Mixer& m, SdlMidi&) { m.play("stereo22k"); }},
      {30, [](Mixer&, SdlMidi& music) { music.pause(); }},
      {34, [](Mixer& m, SdlMidi&) { m.setVolume(128); }},
      {36, [](Mixer&, SdlMidi& music) { music.resume(); }},
      {38, [](Mixer& m, SdlMidi&) { m.play("loud"); }},
      {46, [](Mixer& m, SdlMidi&) { m.setVolume(0); }},
      {47, [](Mixer& m, SdlMidi&) { m.play("消える"); }},
      {52, [](Mixer& m, SdlMidi& music) {
         m.setVolume(37);
         music.setVolume(50);
       }},
      {53, [](Mixer& m, SdlMidi&) { m.play("20"); }},
      {60, [](Mixer&, SdlMidi& music) { music.rewind(); }},
      {62, [](Mixer& m, SdlMidi& music) {
         music.setVolume(100);
         music.start();
         m.play("ragged");
       }},
      {66, [](Mixer& m, SdlMidi&) { m.setVolume(100); }},
      {68, [](Mixer& m, SdlMidi&) { m.play("kaiten"); }},
  };
  return steps;
}
constexpr int kBuffers = 90;

// Carries out the script on the audio thread and keeps what each buffer
// holds once mixed.
struct ScriptRun {
  const std::vector<Step>* steps = &script();
  int buffers = kBuffers;
  Mixer* mixer = nullptr;
  SdlMidi* music = nullptr;
  SdlMidi::Stream musicHook = nullptr;
  void* musicData = nullptr;
  int buffer = 0;     // of the audio thread
  bool hooked = false;
  std::vector<uint8_t> written;
  std::atomic<bool> done{false};

  static void hook(void* self, unsigned char* stream, int bytes) {
    auto& run = *static_cast<ScriptRun*>(self);
    run.hooked = true;
    for (const Step& step : *run.steps)
      if (step.buffer == run.buffer) step.action(*run.mixer, *run.music);
    if (run.musicHook) run.musicHook(run.musicData, stream, bytes);
  }
  static void listen(void* self, unsigned char* stream, int bytes) {
    auto& run = *static_cast<ScriptRun*>(self);
    if (!run.hooked || run.done) return;
    run.written.insert(run.written.end(), stream, stream + bytes);
    if (++run.buffer == run.buffers) run.done = true;
  }
};

class SdlMixTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "reppora-mix-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    const std::string game = GAME_DIR;
    for (const char* name : {"kaiten", "落下", "消える", "20"}) effects_[name] = game + "/" + name + ".wav";
    writeWav(dir_ / "mono8.wav", 11025, 1, 8, 3000);
    writeWav(dir_ / "stereo22k.wav", 22050, 2, 16, 4000);
    writeWav(dir_ / "loud.wav", kRate, 2, 16, 9000);
    writeWav(dir_ / "ragged.wav", kRate, 2, 16, 2000, 3);
    for (const char* name : {"mono8", "stereo22k", "loud", "ragged"}) effects_[name] = (dir_ / (std::string(name) + ".wav")).string();
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    fs::remove_all(dir_);
  }

  // What the device of a new mixer wrote, buffer after buffer, from the
  // first step of the script to its end. The device is closed before the
  // script and the music go.
  template <typename M>
  std::vector<uint8_t> play(const std::string& name, const std::vector<Step>& steps = script(), int buffers = kBuffers) {
    setenv("SDL_DISKAUDIOFILE", (dir_ / (name + ".raw")).c_str(), 1);
    ScriptRun run;
    run.steps = &steps;
    run.buffers = buffers;
    const std::string game = GAME_DIR;
    SdlMidi music([&run](SdlMidi::Stream hook, void* data) { 
      run.musicHook = hook;
      run.musicData = data;
     },
                  kTestSoundFont, game + "/れっぽら.sf2", game + "/れっぽら.pcm");
    run.music = &music;
    M mixer;
    run.mixer = &mixer;
    EXPECT_TRUE(mixer.open(&ScriptRun::listen, &run)) << name << " opens the device";
    for (const auto& [effect, path] : effects_) EXPECT_TRUE(mixer.load(effect, path)) << name << " loads " << effect;
    EXPECT_TRUE(music.open(fileBytes(game + "/れっぽら.mid"))) << name << " opens the music";
    mixer.hookMusic(&ScriptRun::hook, &run);
    EXPECT_TRUE(waitUntil([&] { return run.done.load(); }, 60s)) << name << " played the script";
    return run.written;
  }

  fs::path dir_;
  std::map<std::string, std::string> effects_;
};

TEST_F(SdlMixTest, PlaysTheScriptAsSdlMixerPlaysItByteForByte) {
  ASSERT_TRUE(fs::exists(std::string(GAME_DIR) + "/れっぽら.pcm")) << "the music's samples are missing";
  const std::vector<uint8_t> before = play<SdlMixerMixer>("sdl_mixer");
  const std::vector<uint8_t> after = play<OwnMixer>("own");
  const size_t bytes = static_cast<size_t>(kBuffers) * kBufferFrames * kChannels * 2;
  ASSERT_EQ(before.size(), bytes);
  ASSERT_EQ(after.size(), bytes);
  const auto* samples = reinterpret_cast<const int16_t*>(before.data());
  const size_t count = bytes / 2;
  EXPECT_GT(std::count_if(samples, samples + count, [](int16_t s) { return s != 0; }), static_cast<long>(count / 2))
      << "the script sounds";
  EXPECT_GT(std::count(samples, samples + count, INT16_MAX), 0) << "the loud effect clips against the music";
  const size_t same = static_cast<size_t>(std::mismatch(before.begin(), before.end(), after.begin()).first - before.begin());
  EXPECT_EQ(same, bytes) << "the first difference is in buffer " << same / (kBufferFrames * kChannels * 2)
                         << ", frame " << same / (kChannels * 2) % kBufferFrames;
}


// The game's music paused gives back what it read ahead of its samples
// file, but for the head, and played on it goes on with the next sample,
// from the head (paused within it), from anywhere after it, and from the
// start after a return to it, as at the game's next start after its game
// over. Each step on the audio thread just before the music is written into
// its buffer: a piece that played on before its blocks were read again
// would write a silent buffer there.
TEST_F(SdlMixTest, TheGameMusicPausedGivesBackItsReadAheadAndPlaysOnSampleForSample) {
  const std::string game = GAME_DIR;
  std::unique_ptr<music_samples::Reader> samples =
      music_samples::Reader::open(game + "/れっぽら.pcm", fileBytes(game + "/れっぽら.mid"));
  ASSERT_TRUE(samples) << "the music's samples are missing";
  std::vector<long> held;
  const auto hold = [&held](Mixer&, SdlMidi& music) { held.push_back(music.framesHeld()); };
  const std::vector<Step> steps = {
      {0, [](Mixer&, SdlMidi& music) { music.start(); }},
      {3, [](Mixer&, SdlMidi& music) { music.pause(); }},
      {4, hold},
      {5, [](Mixer&, SdlMidi& music) { music.resume(); }},
      {60, [](Mixer&, SdlMidi& music) { music.pause(); }},
      {61, hold},
      {66, [](Mixer&, SdlMidi& music) { music.resume(); }},
      {75, [](Mixer&, SdlMidi& music) { music.pause(); }},
      {76, hold},
      {78, [](Mixer&, SdlMidi& music) {
         music.rewind();
         music.start();
       }},
  };
  constexpr int kScriptBuffers = 100;
  const std::vector<uint8_t> written = play<OwnMixer>("paused", steps, kScriptBuffers);

  // From each of these buffers on, the music sounds or not, and from where.
  struct Change {
    int buffer;
    bool sounds;
    bool fromTheStart;
  };
  const Change changes[] = {{0, true, false},  {3, false, false},  {5, true, false}, {60, false, false},
                            {66, true, false}, {75, false, false}, {78, true, true}};
  std::vector<int16_t> expected;
  long at = 0;
  bool sounds = false;
  for (int buffer = 0; buffer < kScriptBuffers; ++buffer) {
    for (const Change& c : changes) {
      if (c.buffer != buffer) continue;
      sounds = c.sounds;
      if (c.fromTheStart) at = 0;
    }
    std::vector<int16_t> out(static_cast<size_t>(kBufferFrames * kChannels));
    if (sounds) {
      ASSERT_TRUE(samples->read(at, kBufferFrames, out.data()));
      at += kBufferFrames;
    }
    expected.insert(expected.end(), out.begin(), out.end());
  }
  ASSERT_EQ(written.size(), expected.size() * 2);
  const auto* heard = reinterpret_cast<const int16_t*>(written.data());
  const size_t same = static_cast<size_t>(std::mismatch(expected.begin(), expected.end(), heard).first - expected.begin());
  EXPECT_EQ(same, expected.size()) << "the first difference is in buffer " << same / (kBufferFrames * kChannels)
                                   << ", frame " << same / kChannels % kBufferFrames;
  ASSERT_EQ(held.size(), 3u);
  // A block being read as the music paused may come in after.
  for (long frames : held) EXPECT_LE(frames, (SdlMidi::kHeadBlocks + 1) * SdlMidi::kBlockFrames);
}

}  // namespace
