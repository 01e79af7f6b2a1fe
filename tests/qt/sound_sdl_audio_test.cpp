// Plays music and effects through SdlAudio into SDL's disk audio driver and
// reads back what the device wrote. The test pieces are square waves whose
// amplitude grows by a fixed step each period, so the output tells where in
// the piece playback was: the music starts at the beginning after a seek,
// stop silences it and keeps its place, play resumes there, a seek goes back
// to the start. Effects sound and cut each other off; bad commands, missing
// files and a missing device do nothing. The device is open only while
// something sounds: it closes after a silence and opens again for the next
// sound, music included.

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sound/sdl_audio.h"
#include "sound/sdl_audio_midi.h"
#include "sound/sdl_midi_render.h"
#include "support/live_synthesis.h"
#include "support/waits.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRate = 44100;
constexpr int kPeriod = 100;  // frames of one square-wave period

void put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV of `periods` square-wave periods; period k swings to
// +-level(k).
void writeSquareWav(const fs::path& path, int periods, const std::function<int(int)>& level) {
  std::ofstream out(path, std::ios::binary);
  uint32_t dataBytes = 2u * periods * kPeriod;
  out.write("RIFF", 4);
  put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  // format chunk size, PCM, mono, rate, bytes per second, bytes per frame, bits
  const std::pair<int, int> format[] = {{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}};
  for (auto [value, bytes] : format) put(out, static_cast<uint32_t>(value), bytes);
  out.write("data", 4);
  put(out, dataBytes, 4);
  for (int k = 0; k < periods; ++k)
    for (int i = 0; i < kPeriod; ++i) put(out, static_cast<uint16_t>(i < kPeriod / 2 ? level(k) : -level(k)), 2);
}

// The ramp piece: its level tells its position in periods.
int rampLevel(int period) { return 1000 + 10 * period; }
int rampPosition(int level) { return (level - 1000) / 10; }

// The raw samples the disk driver writes, read back while it writes.
class DiskOutput {
 public:
  DiskOutput(fs::path file, int channels) : file_(std::move(file)), channels_(channels) {}

  long frames() const {
    std::error_code error;
    auto bytes = fs::file_size(file_, error);
    return error ? 0 : static_cast<long>(bytes / (2 * channels_));
  }

  // The first channel's samples of frames [from, to).
  std::vector<int> samples(long from, long to) const {
    std::ifstream in(file_, std::ios::binary);
    in.seekg(from * 2 * channels_);
    std::vector<int16_t> raw(static_cast<size_t>(std::max(0L, to - from) * channels_));
    in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(2 * raw.size()));
    raw.resize(static_cast<size_t>(in.gcount() / 2));
    std::vector<int> first;
    for (size_t i = 0; i < raw.size(); i += channels_) first.push_back(raw[i]);
    return first;
  }

  // The peak magnitude of each window of kPeriod frames in [from, to).
  std::vector<int> levels(long from, long to) const {
    std::vector<int> s = samples(from, to);
    std::vector<int> out;
    for (size_t start = 0; start < s.size(); start += kPeriod) {
      int peak = 0;
      for (size_t i = start; i < std::min(s.size(), start + kPeriod); ++i) peak = std::max(peak, std::abs(s[i]));
      out.push_back(peak);
    }
    return out;
  }

 private:
  fs::path file_;
  int channels_;
};

std::vector<int> sounding(const std::vector<int>& levels) {
  std::vector<int> out;
  std::copy_if(levels.begin(), levels.end(), std::back_inserter(out), [](int level) { return level > 0; });
  return out;
}

bool silent(const std::vector<int>& levels) { return sounding(levels).empty(); }

// The first non-zero sample at or after index `from`, or -1.
long onset(const std::vector<int>& s, long from) {
  for (long i = from; i < static_cast<long>(s.size()); ++i)
    if (s[i] != 0) return i;
  return -1;
}

// Normalised correlation of `length` samples starting at a and at b.
double correlation(const std::vector<int>& s, long a, long b, long length) {
  double ab = 0, aa = 0, bb = 0;
  for (long i = 0; i < length; ++i) {
    double x = s[a + i], y = s[b + i];
    ab += x * y;
    aa += x * x;
    bb += y * y;
  }
  return ab / std::sqrt(aa * bb + 1e-9);
}

// Until `done` holds, by the suite's shared wait: the output and the disk
// driver send no event of their own. A loaded machine stays well inside the
// limit.
void await(const std::function<bool()>& done, const char* what) {
  ASSERT_TRUE(waitUntil(done, 60s)) << what << " did not happen within 60 s";
}

// Waits until every call made so far has been carried out (the output runs
// those that need the device on its own thread once it has opened), and
// checks that the device is open.
void settle(SdlAudio& a) {
  await([&] { return a.caughtUp(); }, "the calls made were carried out");
  ASSERT_TRUE(a.outputOpen()) << "no device opened to play";
}

// Lets the device play for `time` after the calls made so far: waits until
// they have been carried out and the disk driver has written that much more
// sound, however slowly the machine runs it.
void wait(SdlAudio& a, std::chrono::milliseconds time) {
  settle(a);
  const std::optional<SdlOutput::Format> format = a.outputFormat();
  ASSERT_TRUE(format) << "the device is open";
  const DiskOutput out(std::getenv("SDL_DISKAUDIOFILE"), format->channels);
  const long until = out.frames() + static_cast<long>(time.count()) * format->rate / 1000;
  await([&] { return out.frames() >= until; }, "the device wrote the sound asked for");
}

// Waits until the calls made so far have been carried out and the device has
// written `more` frames past what it has then, and returns the count it had.
long mark(SdlAudio& a, const DiskOutput& out, long more = 0) {
  settle(a);
  long now = out.frames();
  await([&] { return out.frames() >= now + more; }, "the device wrote the frames asked for");
  return now;
}

// What the device wrote, both channels, in the device's buffers of
// SdlMidi's step, leaving out the buffers that are silent: what sounded, in
// order. A buffer of synthesised music is never silent throughout.
std::vector<int16_t> soundedBuffers(const fs::path& file) {
  const std::vector<char> bytes = fileBytes(file.string());
  constexpr size_t kBuffer = 2 * MidiRender::kChannels * MidiRender::kStepFrames;
  std::vector<int16_t> out;
  for (size_t at = 0; at + kBuffer <= bytes.size(); at += kBuffer) {
    if (std::all_of(bytes.begin() + at, bytes.begin() + at + kBuffer, [](char b) { return b == 0; })) continue;
    const auto* first = reinterpret_cast<const int16_t*>(bytes.data() + at);
    out.insert(out.end(), first, first + kBuffer / 2);
  }
  return out;
}

// How many samples from the start of `heard` are those of `expected`.
size_t matching(const std::vector<int16_t>& heard, const std::vector<int16_t>& expected) {
  return static_cast<size_t>(std::mismatch(heard.begin(), heard.end(), expected.begin(), expected.end()).first -
                             heard.begin());
}

// A standard MIDI file of one piano note of a quarter second.
void writeOneNoteMidi(const fs::path& path) {
  const unsigned char track[] = {0x00, 0xC0, 0x00,  0x00, 0x90, 0x3C, 0x64, 0x81,
                                 0x70, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
  std::ofstream out(path, std::ios::binary);
  const unsigned char header[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
                                  'M', 'T', 'r', 'k', 0, 0, 0, sizeof(track)};
  out.write(reinterpret_cast<const char*>(header), sizeof(header));
  out.write(reinterpret_cast<const char*>(track), sizeof(track));
}

class SdlAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "reppora-audio-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir_ / "out.raw").c_str(), 1);
  }

  void TearDown() override {
    audio_.reset();
    fs::remove_all(dir_);
  }

  // The audio of a program in `programDir`; its device opens on first use.
  SdlAudio& audio(const std::string& programDir) {
    audio_ = std::make_unique<SdlAudio>(programDir);
    return *audio_;
  }

  // What the device writes while it is open, in the synthesiser's format;
  // the file starts afresh each time the device opens.
  DiskOutput output() const { return DiskOutput(dir_ / "out.raw", SdlMidi::kChannels); }

  // Waits for the device to open, and checks its format.
  void expectOpen(SdlAudio& a) const {
    await([&] { return a.caughtUp(); }, "the calls made were carried out");
    const std::optional<SdlOutput::Format> format = a.outputFormat();
    ASSERT_TRUE(format) << "the audio device is open";
    EXPECT_EQ(format->format, AUDIO_S16SYS);
    EXPECT_EQ(format->channels, SdlMidi::kChannels);
    EXPECT_EQ(format->rate, SdlMidi::kRate);
  }

  // Waits until the device has written `frames` frames since it opened.
  void waitForFrames(const DiskOutput& out, long frames) const {
    await([&] { return out.frames() >= frames; }, "the device wrote the frames asked for");
  }

  fs::path dir_;
  std::unique_ptr<SdlAudio> audio_;
};

TEST_F(SdlAudioTest, MusicPlaysStopsInPlaceResumesAndSeeksToStart) {
  writeSquareWav(dir_ / "ramp.wav", 660, rampLevel);
  SdlAudio& a = audio(dir_);
  a.command("OPEN ramp.wav alias BGM");
  a.command("SEEK BGM to start");
  DiskOutput out = output();
  long start = out.frames();
  a.command("play BGM");
  wait(a, 300ms);
  a.command("stop BGM");
  wait(a, 150ms);
  long stopped = out.frames();
  wait(a, 200ms);
  long resumed = out.frames();
  a.command("Play bgm");
  wait(a, 300ms);
  long seeked = out.frames();
  a.command("SEEK BGM to start");
  a.command("PLAY BGM");
  wait(a, 300ms);
  long end = out.frames();

  std::vector<int> first = sounding(out.levels(start, stopped));
  ASSERT_FALSE(first.empty()) << "play makes the music sound";
  EXPECT_LE(rampPosition(first.front()), 1) << "after a seek, play starts at the beginning";

  ASSERT_GT(resumed - stopped, 10 * kPeriod);
  EXPECT_TRUE(silent(out.levels(stopped, resumed))) << "stop silences the music";

  std::vector<int> second = sounding(out.levels(resumed, seeked));
  ASSERT_FALSE(second.empty()) << "play after stop makes the music sound again";
  EXPECT_GT(rampPosition(second.front()), 10) << "play after stop does not start over";
  EXPECT_NEAR(rampPosition(second.front()), rampPosition(first.back()), 2) << "play resumes where stop halted";

  std::vector<int> third = sounding(out.levels(seeked, end));
  ASSERT_FALSE(third.empty());
  EXPECT_LE(rampPosition(*std::min_element(third.begin(), third.end())), 1) << "a seek goes back to the start";
}

TEST_F(SdlAudioTest, AFailedOpenLeavesTheAliasFreeAndASecondOpenIsIgnored) {
  writeSquareWav(dir_ / "ramp.wav", 660, rampLevel);
  writeSquareWav(dir_ / "loud.wav", 660, [](int) { return 20000; });
  SdlAudio& a = audio(dir_);
  a.command("OPEN missing.mid alias BGM");
  a.command("OPEN ramp.wav alias BGM");
  a.command("OPEN loud.wav alias BGM");
  a.command("open loud.wav alias bgm");
  a.command("SEEK BGM to start");
  DiskOutput out = output();
  long start = out.frames();
  a.command("play BGM");
  wait(a, 300ms);

  std::vector<int> levels = sounding(out.levels(start, out.frames()));
  ASSERT_FALSE(levels.empty());
  EXPECT_LE(rampPosition(levels.front()), 1);
  EXPECT_LT(*std::max_element(levels.begin(), levels.end()), 20000) << "the piece opened first plays";
}

TEST_F(SdlAudioTest, APieceThatHasPlayedToItsEndStaysSilentUntilASeek) {
  writeSquareWav(dir_ / "short.wav", 44, rampLevel);  // 0.1 s
  SdlAudio& a = audio(dir_);
  a.command("OPEN short.wav alias BGM");
  a.command("SEEK BGM to start");
  DiskOutput out = output();
  long start = out.frames();
  a.command("play BGM");
  wait(a, 400ms);
  long ended = out.frames();
  a.command("play BGM");
  wait(a, 150ms);
  a.command("stop BGM");
  a.command("play BGM");
  wait(a, 150ms);
  long replayed = out.frames();
  a.command("SEEK BGM to start");
  a.command("play BGM");
  wait(a, 300ms);

  EXPECT_FALSE(silent(out.levels(start, ended)));
  EXPECT_TRUE(silent(out.levels(ended, replayed))) << "play at the end of the piece plays nothing";
  std::vector<int> again = sounding(out.levels(replayed, out.frames()));
  ASSERT_FALSE(again.empty());
  EXPECT_LE(rampPosition(again.front()), 1);
}

TEST_F(SdlAudioTest, MalformedCommandsAndMissingFilesDoNothing) {
  writeSquareWav(dir_ / "ramp.wav", 660, rampLevel);
  SdlAudio& a = audio(dir_);
  for (const char* early : {"SEEK BGM to start", "play BGM", "stop BGM"}) a.command(early);
  for (const char* file : {"missing.wav", "", "ramp.wav/x", "../missing.wav"}) a.playWav(file);
  a.command("OPEN ramp.wav alias BGM");
  DiskOutput out = output();
  long start = out.frames();
  const char* garbage[] = {"",
                           "   ",
                           "play",
                           "BGM",
                           "play MUSIC",
                           "plays BGM",
                           "play BGM now",
                           "play BGM from 0",
                           "SEEK BGM",
                           "SEEK BGM to end",
                           "close BGM",
                           "OPEN",
                           "OPEN ramp.wav",
                           "OPEN ramp.wav BGM",
                           "OPEN ramp.wav alias",
                           "set BGM time format milliseconds",
                           "\xff\xfe\x01 BGM",
                           "れっぽら BGM"};
  for (const char* text : garbage) a.command(text);
  a.playWav("missing.wav");
  wait(a, 300ms);
  long idle = out.frames();
  a.command("SEEK BGM to start");
  a.command("play BGM");
  wait(a, 300ms);

  ASSERT_GT(idle - start, 10 * kPeriod);
  EXPECT_TRUE(silent(out.levels(start, idle)));
  EXPECT_FALSE(silent(out.levels(idle, out.frames()))) << "the open piece still plays";
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceEverythingIsIgnored) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  writeSquareWav(dir_ / "ramp.wav", 660, rampLevel);
  SdlAudio& a = audio(dir_);
  a.command("OPEN ramp.wav alias BGM");
  a.command("SEEK BGM to start");
  a.command("play BGM");
  a.playWav("ramp.wav");
  a.command("stop BGM");

  await([&] { return a.caughtUp(); }, "the calls made were carried out");
  EXPECT_FALSE(a.outputFormat());
  EXPECT_FALSE(a.outputOpen());
}

TEST_F(SdlAudioTest, ANewEffectCutsOffTheOnePlaying) {
  writeSquareWav(dir_ / "long.wav", 441, [](int) { return 8000; });  // 1 s
  writeSquareWav(dir_ / "short.wav", 22, [](int) { return 3000; });  // 50 ms
  SdlAudio& a = audio(dir_);
  a.playWav("long.wav");
  wait(a, 150ms);
  a.playWav("short.wav");
  wait(a, 300ms);
  DiskOutput out = output();
  long quiet = out.frames();
  wait(a, 200ms);
  long end = out.frames();

  std::vector<int> levels = sounding(out.levels(0, end));
  auto cut = std::find(levels.begin(), levels.end(), 3000);
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.front(), 8000) << "the first effect plays";
  ASSERT_NE(cut, levels.end()) << "the second effect plays";
  EXPECT_EQ(std::count(cut, levels.end(), 8000), 0) << "the first effect is cut off";
  ASSERT_GT(end - quiet, 10 * kPeriod);
  EXPECT_TRUE(silent(out.levels(quiet, end)));
}

TEST_F(SdlAudioTest, TheOutputClosesAfterASilenceAndOpensForTheNextEffect) {
  writeSquareWav(dir_ / "beep.wav", 22, [](int) { return 3000; });  // 50 ms
  SdlAudio& a = audio(dir_);
  a.ready();
  a.playWav("beep.wav");
  expectOpen(a);
  DiskOutput out = output();
  waitForFrames(out, kRate / 4);
  EXPECT_FALSE(silent(out.levels(0, kRate / 4))) << "the effect sounds";
  await([&] { return !a.outputOpen(); }, "the output closed after the silence");

  a.playWav("beep.wav");
  expectOpen(a);
  waitForFrames(out, kRate / 4);
  std::vector<int> again = sounding(out.levels(0, kRate / 4));
  ASSERT_FALSE(again.empty()) << "the effect after the silence sounds";
  EXPECT_EQ(again.front(), 3000) << "from its start";
}

// The output closes only once the device has written 2 s of silence after
// the last sound: not while it sounds, and not after a shorter silence,
// although it looks every 2 s. What the device had mixed but not yet
// written when it closed may be missing from the file.
TEST_F(SdlAudioTest, TheOutputClosesOnlyAfterTwoSecondsOfSilenceWritten) {
  writeSquareWav(dir_ / "tone.wav", 220, [](int) { return 3000; });  // 0.5 s
  SdlAudio& a = audio(dir_);
  a.playWav("tone.wav");
  expectOpen(a);
  DiskOutput out = output();
  await([&] { return !a.outputOpen(); }, "the output closed after the silence");
  const std::vector<int> s = out.samples(0, out.frames());
  long last = static_cast<long>(s.size()) - 1;
  while (last >= 0 && s[last] == 0) --last;
  ASSERT_GE(last, kRate * 45 / 100) << "the whole effect sounded before the output closed";
  const long silence = static_cast<long>(s.size()) - 1 - last;
  EXPECT_GE(silence, 2 * kRate - kRate / 10) << "the output closed after " << silence << " frames of silence";
}

// A piece on SDL_mixer's own decoders keeps the device open while it is
// stopped, however long: started again after more than two looks at the
// silence, it goes on where it was.
TEST_F(SdlAudioTest, APieceNotMidiStoppedPastTheSilenceResumesInPlace) {
  writeSquareWav(dir_ / "ramp.wav", 660, rampLevel);
  SdlAudio& a = audio(dir_);
  a.command("OPEN ramp.wav alias BGM");
  a.command("SEEK BGM to start");
  DiskOutput out = output();
  a.command("play BGM");
  wait(a, 300ms);
  a.command("stop BGM");
  const long stopped = mark(a, out, kRate / 10);
  const std::vector<int> before = sounding(out.levels(0, stopped));
  await([&] { return out.frames() >= stopped + 5 * kRate || !a.outputOpen(); },
        "the device wrote 5 s of silence, or closed");
  ASSERT_TRUE(a.outputOpen()) << "the device closed under a stopped piece";
  const long resumed = out.frames();
  a.command("play BGM");
  wait(a, 300ms);

  ASSERT_FALSE(before.empty()) << "the piece sounds";
  EXPECT_TRUE(silent(out.levels(stopped, resumed))) << "stop silences the piece";
  const std::vector<int> after = sounding(out.levels(resumed, out.frames()));
  ASSERT_FALSE(after.empty()) << "play after the long stop makes the piece sound again";
  EXPECT_NEAR(rampPosition(after.front()), rampPosition(before.back()), 2) << "play resumes where stop halted";
}

// The piece is stopped long enough for the device to close; play opens it
// again and the piece goes on where it was, not from its start.
TEST_F(SdlAudioTest, TheGameMusicResumesOnTheDeviceOpenedAgain) {
  SdlAudio& a = audio(GAME_DIR);
  a.command("OPEN れっぽら.mid alias BGM");
  a.command("SEEK BGM to start");
  a.command("play BGM");
  expectOpen(a);
  DiskOutput out = output();
  mark(a, out, kRate / 2);
  a.command("stop BGM");
  const std::vector<int> first = out.samples(0, out.frames());
  await([&] { return !a.outputOpen(); }, "the output closed after the silence");

  a.command("play BGM");
  expectOpen(a);
  mark(a, out, kRate / 2);
  const std::vector<int> resumed = out.samples(0, out.frames());
  constexpr long kCompared = kRate / 8;
  long start = onset(first, 0), resume = onset(resumed, 0);
  ASSERT_GE(start, 0) << "the music sounds";
  ASSERT_GE(resume, 0) << "the music sounds again on the device opened again";
  ASSERT_LE(resume + kCompared, static_cast<long>(resumed.size()));
  std::vector<int> both = first;
  both.insert(both.end(), resumed.begin(), resumed.end());
  EXPECT_LT(correlation(both, start, static_cast<long>(first.size()) + resume, kCompared), 0.5)
      << "play after the silence does not start over";
}

TEST_F(SdlAudioTest, TheGameEffectsSound) {
  SdlAudio& a = audio(GAME_DIR);
  a.playWav("kaiten.wav");
  DiskOutput out = output();
  std::vector<long> marks = {0};
  for (const char* next : {"落下.wav", "消える.wav", "20.wav", ""}) {
    wait(a, 200ms);
    marks.push_back(out.frames());
    if (*next) a.playWav(next);
  }
  for (size_t i = 0; i + 1 < marks.size(); ++i) {
    std::vector<int> levels = sounding(out.levels(marks[i], marks[i + 1]));
    ASSERT_FALSE(levels.empty()) << "effect " << i << " sounds";
    EXPECT_LT(*std::max_element(levels.begin(), levels.end()), 32767) << "effect " << i << " does not clip";
  }
}

// The music is MIDI, played by a synthesiser that resumes where it was
// halted; a seek must nevertheless start it from the beginning. Each start
// is found as the first sound after a silence and compared with the first.
TEST_F(SdlAudioTest, TheGameMusicPlaysResumesAndRestartsFromTheBeginning) {
  SdlAudio& a = audio(GAME_DIR);
  a.command("OPEN れっぽら.mid alias BGM");
  a.command("SEEK BGM to start");
  DiskOutput out = output();
  long start = out.frames();
  a.command("play BGM");
  wait(a, 400ms);
  a.command("stop BGM");
  wait(a, 200ms);
  long stopped = out.frames();
  wait(a, 150ms);
  long resumed = out.frames();
  a.command("play BGM");
  wait(a, 300ms);
  a.command("stop BGM");
  wait(a, 200ms);
  long seeked = out.frames();
  a.command("SEEK BGM to start");
  a.command("play BGM");
  wait(a, 400ms);

  std::vector<int> s = out.samples(0, out.frames());
  constexpr long kCompared = kRate / 4;
  long first = onset(s, start);
  long resume = onset(s, resumed);
  long restart = onset(s, seeked);
  ASSERT_GE(first, 0) << "the music sounds";
  ASSERT_GE(resume, 0) << "play after stop makes it sound again";
  ASSERT_GE(restart, 0) << "play after a seek makes it sound again";
  ASSERT_LE(restart + kCompared, static_cast<long>(s.size()));
  EXPECT_TRUE(silent(out.levels(stopped, resumed))) << "stop silences the music";
  EXPECT_GT(correlation(s, first, restart, kCompared), 0.9) << "a seek starts the music from the beginning";
  EXPECT_LT(correlation(s, first, resume, kCompared), 0.5) << "play after stop does not start over";
  int peak = 0;
  for (int v : s) peak = std::max(peak, std::abs(v));
  EXPECT_LT(peak, 32767) << "the music does not clip";
}

// The samples of [from, to) that are not silent.
std::vector<int> heard(const DiskOutput& out, long from, long to) {
  std::vector<int> s = out.samples(from, to);
  std::vector<int> loud;
  std::copy_if(s.begin(), s.end(), std::back_inserter(loud), [](int v) { return v != 0; });
  return loud;
}

// An effect at 100 % plays its samples as they are, at 50 % at half their
// amplitude, at 0 % not at all; the volume set before the device opens
// holds once it is open.
TEST_F(SdlAudioTest, TheEffectsVolumeScalesTheEffect) {
  writeSquareWav(dir_ / "tone.wav", 88, [](int) { return 8000; });  // 0.2 s
  SdlAudio& a = audio(dir_);
  std::vector<std::pair<long, long>> segments;
  for (int percent : {50, 100, 0, 50}) {
    a.setEffectsVolume(percent);
    long from = segments.empty() ? 0 : segments.back().second;
    a.playWav("tone.wav");
    settle(a);
    DiskOutput out = output();
    mark(a, out, kRate / 2);
    segments.push_back({from, out.frames()});
  }
  DiskOutput out = output();
  const int levels[] = {4000, 8000, 0, 4000};
  for (size_t i = 0; i < 4; ++i) {
    std::vector<int> s = heard(out, segments[i].first, segments[i].second);
    int level = levels[i];
    if (level == 0) {
      EXPECT_TRUE(s.empty()) << "0 % is silent";
      continue;
    }
    ASSERT_GT(s.size(), 0.15 * kRate) << "segment " << i << " sounds";
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [level](int v) { return std::abs(v) == level; }))
        << "segment " << i << " plays at +-" << level;
  }
}

// A piece that only SDL_mixer's decoders play moves the output onto
// SDL_mixer's device: the effects then sound there, over the piece, at their
// volume, the piece at its own.
TEST_F(SdlAudioTest, EffectsSoundOverMusicThatSdlMixerPlays) {
  writeSquareWav(dir_ / "tone.wav", 1323, [](int) { return 8000; });  // 3 s
  writeSquareWav(dir_ / "beep.wav", 88, [](int) { return 3000; });   // 0.2 s
  SdlAudio& a = audio(dir_);
  a.playWav("beep.wav");
  settle(a);
  a.command("OPEN tone.wav alias BGM");
  a.setMusicVolume(0);
  a.setEffectsVolume(50);
  a.command("SEEK BGM to start");
  a.command("play BGM");
  DiskOutput out = output();
  const long from = mark(a, out);
  a.playWav("beep.wav");
  mark(a, out, kRate / 2);
  const long to = out.frames();
  a.setMusicVolume(100);
  const long loud = mark(a, out, 8192) + 8192;
  mark(a, out, kRate / 5);

  const std::vector<int> effect = heard(out, from, to);
  ASSERT_GT(effect.size(), 0.15 * kRate) << "the effect sounds on SDL_mixer's device";
  EXPECT_TRUE(std::all_of(effect.begin(), effect.end(), [](int v) { return std::abs(v) == 1500; }))
      << "the effect at 50 %, the piece at 0 %";
  const std::vector<int> piece = out.samples(loud, out.frames());
  ASSERT_GT(piece.size(), 4000u);
  EXPECT_TRUE(std::all_of(piece.begin(), piece.end(), [](int v) { return std::abs(v) == 8000; })) << "the piece sounds";
}

// Music that SDL_mixer plays itself: the volume changes while it plays.
TEST_F(SdlAudioTest, TheMusicVolumeScalesMusicAsItPlays) {
  writeSquareWav(dir_ / "tone.wav", 1323, [](int) { return 8000; });  // 3 s
  SdlAudio& a = audio(dir_);
  a.command("OPEN tone.wav alias BGM");
  a.command("SEEK BGM to start");
  settle(a);
  DiskOutput out = output();
  a.command("play BGM");
  struct Segment {
    long from, to;  // the frames that must hold the level
    int level;
  };
  std::vector<Segment> segments;
  for (int percent : {100, 50, 0, 100}) {
    // What was written before the change was mixed at the level before it.
    if (!segments.empty()) segments.back().to = out.frames();
    a.setMusicVolume(percent);
    // The change is carried out, then heard within a buffer or two; the rest
    // of 0.3 s counts.
    long changed = mark(a, out, 8192);
    segments.push_back({changed + 8192, 0, percent * 80});
    mark(a, out, kRate * 3 / 10 - 8192);
  }
  segments.back().to = out.frames();
  for (size_t i = 0; i < segments.size(); ++i) {
    std::vector<int> s = out.samples(segments[i].from, segments[i].to);
    ASSERT_GT(s.size(), 4000u);
    int level = segments[i].level;
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [level](int v) { return std::abs(v) == level; }))
        << "segment " << i << " plays at +-" << level;
  }
}

// The game's MIDI music from its start at each volume: at 100 % sample for
// sample what it was before there were volumes, at 50 % half its amplitude,
// at 0 % silent.
TEST_F(SdlAudioTest, TheMusicVolumeScalesTheMidiMusic) {
  SdlAudio& a = audio(GAME_DIR);
  a.command("OPEN れっぽら.mid alias BGM");
  settle(a);
  DiskOutput out = output();
  constexpr long kCompared = kRate / 2;
  std::vector<std::vector<int>> starts;
  for (int percent : {-1, 100, 50, 0}) {
    if (percent >= 0) a.setMusicVolume(percent);
    a.command("SEEK BGM to start");
    long from = mark(a, out);
    a.command("play BGM");
    mark(a, out, kCompared + kRate / 4);
    a.command("stop BGM");
    mark(a, out, kRate / 4);
    std::vector<int> s = out.samples(from, out.frames());
    long at = onset(s, 0);
    if (at < 0 || at + kCompared > static_cast<long>(s.size())) at = static_cast<long>(s.size()) - kCompared;
    starts.emplace_back(s.begin() + at, s.begin() + at + kCompared);
  }
  auto energy = [](const std::vector<int>& s) {
    double sum = 0;
    for (int v : s) sum += double(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
  };
  ASSERT_GT(energy(starts[0]), 100) << "the music sounds";
  EXPECT_EQ(starts[1], starts[0]) << "100 % is the music as it was";
  EXPECT_NEAR(energy(starts[2]) / energy(starts[0]), 0.5, 0.01) << "50 % halves the amplitude";
  int peak = 0;
  for (int v : starts[3]) peak = std::max(peak, std::abs(v));
  EXPECT_EQ(peak, 0) << "0 % is silent";
}

// The game's music through the disk driver, against the piece synthesised
// live from its start: played, stopped and resumed, then brought back to its
// start as the game does every few seconds, with no stop before it, and
// played on past what the first start had rendered ahead, from the
// samples rendered at build time beside the piece. The font is
// loaded before the piece is opened, as in the game: the music's own font
// beside it, against the live synthesis from the whole font.
TEST_F(SdlAudioTest, TheGameMusicIsTheLiveSynthesisSampleForSample) {
  if (!fs::exists(kTestSoundFont)) GTEST_SKIP() << "no sound font " << kTestSoundFont;
  ASSERT_TRUE(fs::exists(std::string(GAME_DIR) + "/れっぽら.sf2")) << "the music's font is missing";
  ASSERT_TRUE(fs::exists(std::string(GAME_DIR) + "/れっぽら.pcm")) << "the music's samples are missing";
  SdlAudio& a = audio(GAME_DIR);
  a.ready();
  a.command("OPEN れっぽら.mid alias BGM");
  a.command("SEEK BGM to start");
  a.command("play BGM");
  wait(a, 1000ms);
  a.command("stop BGM");
  wait(a, 300ms);
  a.command("play BGM");
  wait(a, 1000ms);
  a.command("SEEK BGM to start");
  a.command("PLAY BGM");
  wait(a, 3000ms + std::chrono::milliseconds(1000 * SdlMidi::kAhead / kRate));
  a.command("stop BGM");
  mark(a, output(), 2 * MidiRender::kStepFrames);

  const std::vector<int16_t> live = liveSynthesis(fileBytes(std::string(GAME_DIR) + "/れっぽら.mid"),
                                                  MidiRender::kVoices, 20L * kRate);
  const std::vector<int16_t> heard = soundedBuffers(dir_ / "out.raw");
  const size_t first = matching(heard, live);
  EXPECT_GE(first, static_cast<size_t>(2 * 2 * kRate * 9 / 10)) << "the first start, stopped and resumed, is the piece";
  const std::vector<int16_t> restarted(heard.begin() + static_cast<long>(first), heard.end());
  EXPECT_GE(restarted.size(), static_cast<size_t>(2 * (SdlMidi::kAhead + 2 * kRate)));
  EXPECT_EQ(matching(restarted, live), restarted.size()) << "the start after the seek is the piece from its start";
}

// The game's music from samples files that mark what they serve (each
// sample's bits inverted): the file as built serves all that plays, at the
// start and again after a return to it; a file cut short serves its frames
// and the synthesiser takes over exactly where it ends; a file that is not
// the piece's (missing, another piece's, its size not its header's, not in
// whole blocks) serves nothing, and the piece is synthesised.
TEST_F(SdlAudioTest, TheGameMusicPlaysWhatItsSamplesFileServesAndSynthesisesTheRest) {
  if (!fs::exists(kTestSoundFont)) GTEST_SKIP() << "no sound font " << kTestSoundFont;
  const std::string game = GAME_DIR;
  const std::vector<char> built = fileBytes(game + "/れっぽら.pcm");
  ASSERT_GT(built.size(), 24u) << "the music's samples are missing";
  constexpr long kHeader = 24;
  constexpr long kCut = 32 * SdlMidi::kBlockFrames;
  auto frames = [](const std::vector<char>& file) { return static_cast<long>(file.size() - kHeader) / 4; };
  auto setFrames = [](std::vector<char>& file, long count) {
    for (int i = 0; i < 8; ++i) file[16 + i] = static_cast<char>((static_cast<uint64_t>(count) >> (8 * i)) & 0xff);
  };
  auto cut = [&](std::vector<char>& file, long count) {
    file.resize(static_cast<size_t>(kHeader + 4 * count));
    setFrames(file, count);
  };
  struct Case {
    const char* name;
    std::function<void(std::vector<char>&)> damage;  // null: no file
    long served;
  };
  const Case cases[] = {
      {"as built", [](std::vector<char>&) {}, frames(built)},
      {"cut short", [&](std::vector<char>& f) { cut(f, kCut); }, kCut},
      {"missing", nullptr, 0},
      {"another piece's", [](std::vector<char>& f) { f[8] = static_cast<char>(f[8] ^ 1); }, 0},
      {"longer than its header", [](std::vector<char>& f) { f.resize(f.size() + 4); }, 0},
      {"not whole blocks", [&](std::vector<char>& f) { cut(f, kCut + MidiRender::kStepFrames); }, 0},
  };
  const std::vector<int16_t> live = liveSynthesis(fileBytes(game + "/れっぽら.mid"), MidiRender::kVoices, 8L * kRate);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir_ / c.name;
    fs::create_directories(folder);
    for (const char* name : {"れっぽら.mid", "れっぽら.sf2"}) fs::copy_file(game + "/" + name, folder / name);
    if (c.damage) {
      std::vector<char> file = built;
      for (size_t i = kHeader; i < file.size(); ++i) file[i] = static_cast<char>(~file[i]);
      c.damage(file);
      std::ofstream(folder / "れっぽら.pcm", std::ios::binary).write(file.data(), static_cast<std::streamsize>(file.size()));
    }
    std::vector<int16_t> expected = live;
    for (size_t i = 0; i < std::min(expected.size(), static_cast<size_t>(2 * c.served)); ++i)
      expected[i] = static_cast<int16_t>(~expected[i]);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    SdlAudio& a = audio(folder.string());
    a.ready();
    a.command("OPEN れっぽら.mid alias BGM");
    a.command("SEEK BGM to start");
    a.command("play BGM");
    wait(a, 3000ms);
    a.command("SEEK BGM to start");
    a.command("PLAY BGM");
    wait(a, 5000ms);
    a.command("stop BGM");
    mark(a, DiskOutput(folder / "out.raw", SdlMidi::kChannels), 2 * MidiRender::kStepFrames);
    const std::vector<int16_t> heard = soundedBuffers(folder / "out.raw");
    const size_t first = matching(heard, expected);
    EXPECT_GE(first, static_cast<size_t>(2 * kRate * 29 / 10)) << "the first start is the piece";
    const std::vector<int16_t> restarted(heard.begin() + static_cast<long>(first), heard.end());
    EXPECT_GE(restarted.size(), static_cast<size_t>(2 * kRate * 9 / 2));
    EXPECT_EQ(matching(restarted, expected), restarted.size()) << "the start after the seek is the piece from its start";
  }
}

// A short MIDI piece of the player's own: it plays to its end as live
// synthesis would, after which the output falls silent and closes; play
// then plays nothing, and after a seek the piece plays again. Its piano is
// not in the game's music's font beside it, so it is played with the whole
// font.
TEST_F(SdlAudioTest, AMidiPiecePlaysToItsEndAndAgainAfterASeek) {
  if (!fs::exists(kTestSoundFont)) GTEST_SKIP() << "no sound font " << kTestSoundFont;
  writeOneNoteMidi(dir_ / "note.mid");
  fs::copy_file(std::string(GAME_DIR) + "/れっぽら.sf2", dir_ / "れっぽら.sf2");
  const std::vector<int16_t> live =
      liveSynthesis(fileBytes((dir_ / "note.mid").string()), MidiRender::kVoices, 20L * kRate);
  ASSERT_LT(live.size(), static_cast<size_t>(2 * 10 * kRate)) << "the piece ends";
  SdlAudio& a = audio(dir_);
  a.command("OPEN note.mid alias BGM");
  for (const char* restart : {"SEEK BGM to start", "", "SEEK BGM to start"}) {
    if (*restart) a.command(restart);
    a.command("play BGM");
    settle(a);
    await([&] { return !a.outputOpen(); }, "the output closed after the piece");
    const std::vector<int16_t> heard = soundedBuffers(dir_ / "out.raw");
    if (!*restart) {
      EXPECT_TRUE(heard.empty()) << "play at the end of the piece plays nothing";
      continue;
    }
    EXPECT_EQ(heard.size(), live.size());
    EXPECT_EQ(matching(heard, live), live.size()) << "the piece as live synthesis plays it";
  }
}

}  // namespace
