// Writes a demo of generated input for a soak run: key taps and holds of
// every length, pause storms, menu clicks, names of every kind (also ones
// that Shift_JIS cannot hold) and window resizes, up to a given tick.
//
//   make_soak_demo TICKS SEED > soak.demo

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Draws {
 public:
  explicit Draws(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  // A number from 0 to n - 1.
  long below(long n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<long>(state_ % static_cast<uint64_t>(n));
  }
  long between(long low, long high) { return low + below(high - low + 1); }

 private:
  uint64_t state_;
};

struct Event {
  long tick;
  long order;
  std::string text;
};

// Down comes most often, so that games fill the well and end.
const char* const kKeys[] = {"left", "right", "down", "down", "down", "space", "space"};

// Names as players type them: empty, blank-edged, long, Japanese, and ones
// with characters outside Shift_JIS (emoji, Hangul, accented and Cyrillic
// letters, simplified Chinese, symbols).
const char* const kNames[] = {
    "",           "くぬ",        " ポルタン ",   "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "😀😀😀", "한국어",
    "Ünïcödé",    "€ 100",      "Щука",        "简体中文",                    "～〜－",  "ｶﾀｶﾅ",
    "♪☆★",        "a\tb",       "ℵ∮∯",         "①②③Ⅻ",                      "𠀋𡈽",    "だよん",
};

class Script {
 public:
  Script(long ticks, Draws& draws) : ticks_(ticks), draws_(draws) {}

  void add(long tick, std::string text) {
    if (tick >= ticks_) return;
    events_.push_back({tick, order_++, std::to_string(tick) + " " + text});
  }

  void tap(long t) {
    const char* key = kKeys[draws_.below(sizeof kKeys / sizeof *kKeys)];
    // Mostly short taps, now and then a long hold that runs the key repeat.
    long held = draws_.below(8) == 0 ? draws_.between(20, 400) : draws_.between(1, 12);
    add(t, std::string("down ") + key);
    add(t + held, std::string("up ") + key);
  }

  void pauseStorm(long t) {
    long clicks = 2 * draws_.between(1, 4);
    for (long i = 0; i < clicks; ++i) add(t + i * draws_.between(1, 60), "menu pause");
  }

  // The music or the sound off for a while, then on again.
  void menuToggle(long t) {
    const char* item = draws_.below(2) ? "menu bgm" : "menu sound";
    add(t, item);
    add(t + draws_.between(1, 300), item);
  }

  void name(long t) {
    std::string text = kNames[draws_.below(sizeof kNames / sizeof *kNames)];
    if (draws_.below(3) == 0) text += kNames[draws_.below(sizeof kNames / sizeof *kNames)];
    add(t, "name " + text);
  }

  void resize(long t) { add(t, "resize " + std::to_string(draws_.between(1, 1200)) + " " + std::to_string(draws_.between(1, 900))); }

  void write() {
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.tick < b.tick; });
    std::printf("date %02ld/%02ld/%02ld\n", draws_.between(0, 99), draws_.between(1, 12), draws_.between(1, 31));
    for (const Event& e : events_) std::printf("%s\n", e.text.c_str());
    std::printf("%ld end\n", ticks_);
  }

 private:
  long ticks_;
  Draws& draws_;
  long order_ = 0;
  std::vector<Event> events_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_soak_demo TICKS SEED\n");
    return 2;
  }
  const long ticks = std::atol(argv[1]);
  Draws draws(std::strtoull(argv[2], nullptr, 10));
  Script script(ticks, draws);
  for (long t = 1; t < ticks; t += draws.between(1, 25)) {
    const long roll = draws.below(1000);
    if (roll < 880) script.tap(t);
    else if (roll < 930) script.pauseStorm(t);
    else if (roll < 960) script.name(t);
    else if (roll < 975) script.menuToggle(t);
    else if (roll < 985) script.resize(t);
    else t += draws.between(50, 600);  // the player looks away
  }
  script.write();
  return 0;
}
