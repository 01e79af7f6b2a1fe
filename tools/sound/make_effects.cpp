// Synthesises the game's four sound effects as 16-bit PCM mono WAV files at
// 44100 Hz from sine oscillators, a noise source and simple envelopes:
//   kaiten.wav  a soft rising blip for turning, 60 ms (it is restarted on
//               every tick while the turn key is held, so it starts gently)
//   落下.wav    a soft low thud when a piece lands, 120 ms
//   消える.wav  a bright rising four-note bell chime when pieces vanish, 300 ms
//   20.wav      a sad descending four-note "wah-wah" for game over, 1.5 s
//
// Usage: make_effects <output directory>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

using Samples = std::vector<double>;

int frames(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Rises linearly over `attack` seconds, then decays exponentially with time
// constant `decay`.
double pluck(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Adds a sine partial starting at `start` seconds and lasting `length`, whose
// frequency and amplitude are functions of the time since its start.
void addPartial(Samples& out, double start, double length, const std::function<double(double)>& frequency,
                const std::function<double(double)>& amplitude) {
  int first = frames(start);
  int count = std::min(frames(length), static_cast<int>(out.size()) - first);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate;
    out[first + i] += amplitude(t) * std::sin(phase);
    phase += kTwoPi * frequency(t) / kRate;
  }
}

// Fades the last `seconds` to silence so that the file ends without a click.
void fadeOut(Samples& out, double seconds) {
  int count = std::min(frames(seconds), static_cast<int>(out.size()));
  for (int i = 0; i < count; ++i) out[out.size() - 1 - i] *= static_cast<double>(i) / count;
}

void normalize(Samples& out, double peak) {
  double max = 0;
  for (double s : out) max = std::max(max, std::abs(s));
  if (max == 0) return;
  for (double& s : out) s *= peak / max;
}

// A rising sine blip, 900 to 1500 Hz, with a touch of its octave.
Samples turnBlip() {
  Samples out(frames(0.060));
  auto frequency = [](double t) { return 900 + 600 * std::min(t / 0.03, 1.0); };
  auto body = [](double t) { return pluck(t, 0.004, 0.014); };
  addPartial(out, 0, 0.060, frequency, body);
  addPartial(out, 0, 0.060, [&](double t) { return 2 * frequency(t); }, [&](double t) { return 0.2 * body(t); });
  fadeOut(out, 0.010);
  normalize(out, 0.35);
  return out;
}

// A sine falling from 200 to 60 Hz under a short burst of low-passed noise.
Samples landThud() {
  Samples out(frames(0.120));
  addPartial(out, 0, 0.120, [](double t) { return 60 + 140 * std::exp(-t / 0.025); },
             [](double t) { return pluck(t, 0.002, 0.035); });
  uint32_t seed = 12345;
  double low = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    double white = static_cast<double>(seed >> 8) / (1u << 24) * 2 - 1;
    low += 0.08 * (white - low);
    out[i] += 0.6 * low * pluck(static_cast<double>(i) / kRate, 0.001, 0.010);
  }
  fadeOut(out, 0.015);
  normalize(out, 0.5);
  return out;
}

// C6, E6, G6 and C7 struck 35 ms apart, each a bell of a fundamental and
// three brighter partials, one of them inharmonic for the shimmer.
Samples vanishChime() {
  Samples out(frames(0.300));
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
  const double ratios[] = {1.0, 2.0, 3.0, 4.2};
  const double weights[] = {1.0, 0.35, 0.15, 0.12};
  for (int n = 0; n < 4; ++n) {
    double start = 0.035 * n;
    for (int p = 0; p < 4; ++p) {
      double f = notes[n] * ratios[p];
      double w = weights[p];
      double decay = 0.08 / (1 + p);
      addPartial(out, start, 0.300 - start, [f](double) { return f; },
                 [w, decay](double t) { return w * pluck(t, 0.002, decay); });
    }
  }
  fadeOut(out, 0.030);
  normalize(out, 0.45);
  return out;
}

// G4, F#4, F4 and E4, each sagging a little in pitch; the last one is longer
// and wavers with a growing vibrato as it fades away.
Samples gameOverJingle() {
  Samples out(frames(1.5));
  struct Step {
    double frequency, start, length;
  };
  const Step steps[] = {{392.0, 0.0, 0.30}, {370.0, 0.32, 0.30}, {349.2, 0.64, 0.30}, {329.6, 0.96, 0.54}};
  const double weights[] = {1.0, 0.45, 0.25, 0.12, 0.06};
  for (const Step& s : steps) {
    bool last = s.length > 0.4;
    auto frequency = [s, last](double t) {
      double sag = 1 - 0.03 * t / s.length;
      double vibrato = last ? 1 + 0.012 * (t / s.length) * std::sin(kTwoPi * 5.5 * t) : 1;
      return s.frequency * sag * vibrato;
    };
    auto envelope = [s, last](double t) {
      double attack = std::min(t / 0.02, 1.0);
      double release = std::clamp((s.length - t) / (last ? 0.35 : 0.05), 0.0, 1.0);
      return attack * release * (last ? 1.0 : 1 - 0.3 * t / s.length);
    };
    for (int h = 0; h < 5; ++h) {
      double w = weights[h];
      addPartial(out, s.start, s.length, [=](double t) { return (h + 1) * frequency(t); },
                 [=](double t) { return w * envelope(t); });
    }
  }
  normalize(out, 0.4);
  return out;
}

void putLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const std::string& path, const Samples& samples) {
  std::ofstream out(path, std::ios::binary);
  auto dataBytes = static_cast<uint32_t>(2 * samples.size());
  out.write("RIFF", 4);
  putLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  putLittleEndian(out, 16, 4);        // size of the format chunk
  putLittleEndian(out, 1, 2);         // PCM
  putLittleEndian(out, 1, 2);         // mono
  putLittleEndian(out, kRate, 4);     // frames per second
  putLittleEndian(out, 2 * kRate, 4); // bytes per second
  putLittleEndian(out, 2, 2);         // bytes per frame
  putLittleEndian(out, 16, 2);        // bits per sample
  out.write("data", 4);
  putLittleEndian(out, dataBytes, 4);
  for (double s : samples) {
    auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    putLittleEndian(out, static_cast<uint16_t>(value), 2);
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_effects <output directory>\n");
    return 2;
  }
  std::string dir = std::string(argv[1]) + "/";
  bool ok = writeWav(dir + "kaiten.wav", turnBlip()) && writeWav(dir + "落下.wav", landThud()) &&
            writeWav(dir + "消える.wav", vanishChime()) && writeWav(dir + "20.wav", gameOverJingle());
  if (!ok) {
    std::fprintf(stderr, "make_effects: cannot write the effects into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
