// Writes the game's background music as a Standard MIDI File (format 1) for
// General MIDI: a cheerful 24-bar tune in C major at 120 beats per minute,
// 48 seconds long, with a square-wave lead, electric-piano offbeats, bass,
// drums and, in the last eight bars, a glockenspiel doubling the tune.
// The first eight bars close on the tonic at 16 seconds, because during play
// the game starts the music again from its beginning every 17 seconds.
//
// Usage: make_midi <output.mid>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;
constexpr int kEighthsPerBar = 8;
constexpr int kBar = kEighthsPerBar * kEighth;
constexpr int kMicrosPerQuarter = 500000;  // 120 beats per minute

constexpr int kLeadChannel = 0;
constexpr int kPianoChannel = 1;
constexpr int kBassChannel = 2;
constexpr int kBellChannel = 3;
constexpr int kDrumChannel = 9;

// General MIDI programs (0-based) and drum keys.
constexpr int kSquareLead = 80;
constexpr int kElectricPiano = 4;
constexpr int kFingerBass = 33;
constexpr int kGlockenspiel = 9;
constexpr int kKick = 36;
constexpr int kSnare = 38;
constexpr int kClosedHat = 42;
constexpr int kCrash = 49;

// The tune, one bar per string: note names with octave (C5 is MIDI 72) or
// "-" for a rest, each followed by its length in eighths.
const std::vector<std::string> kVerseTune = {
    "G4:1 C5:1 E5:2 D5:1 C5:1 E5:2", "D5:1 B4:1 G4:2 D5:1 E5:1 D5:2",
    "C5:1 E5:1 A5:2 G5:1 E5:1 C5:2", "F5:3 E5:1 D5:2 C5:2",
    "G4:1 C5:1 E5:2 D5:1 C5:1 E5:2", "D5:1 B4:1 G4:2 D5:1 E5:1 F5:2",
    "A5:1 G5:1 F5:1 E5:1 D5:1 E5:1 F5:1 D5:1", "C5:6 -:2",
};
const std::vector<std::string> kBridgeTune = {
    "A5:2 A5:1 G5:1 F5:2 A5:2", "G5:2 G5:1 F5:1 E5:2 D5:2",
    "E5:2 G5:1 E5:1 B4:2 E5:2", "C5:1 D5:1 E5:1 A5:1 A5:4",
    "F5:2 F5:1 E5:1 D5:2 F5:2", "D5:2 D5:1 C5:1 B4:2 G4:2",
    "C5:1 E5:1 G5:1 C6:1 B5:1 A5:1 G5:1 E5:1", "F5:2 A5:2 G5:3 -:1",
};
const std::string kFinalBar = "C5:8";

// One chord per bar, or two separated by a blank for the bar's halves.
const std::vector<std::string> kVerseChords = {"C", "G", "Am", "F", "C", "G", "F G", "C"};
const std::vector<std::string> kBridgeChords = {"F", "G", "Em", "Am", "Dm", "G", "C Am", "Dm G"};

struct Note {
  int pitch;   // MIDI key, or -1 for a rest
  int length;  // in eighths
};

int pitchClass(char letter) {
  static const std::string kLetters = "CDEFGAB";
  static const int kClasses[] = {0, 2, 4, 5, 7, 9, 11};
  size_t i = kLetters.find(letter);
  if (i == std::string::npos) throw std::runtime_error(std::string("bad note letter ") + letter);
  return kClasses[i];
}

// "F#4" -> 66: the letter, an optional sharp or flat, the octave.
int parsePitch(const std::string& name) {
  int pitch = pitchClass(name.at(0));
  size_t pos = 1;
  if (name.at(pos) == '#') ++pitch, ++pos;
  if (name.at(pos) == 'b') --pitch, ++pos;
  return pitch + 12 * (std::stoi(name.substr(pos)) + 1);
}

std::vector<Note> parseBar(const std::string& bar) {
  std::vector<Note> notes;
  std::istringstream words(bar);
  std::string word;
  int total = 0;
  while (words >> word) {
    size_t colon = word.find(':');
    std::string name = word.substr(0, colon);
    Note note{name == "-" ? -1 : parsePitch(name), std::stoi(word.substr(colon + 1))};
    total += note.length;
    notes.push_back(note);
  }
  if (total != kEighthsPerBar) throw std::runtime_error("bar of wrong length: " + bar);
  return notes;
}

struct Chord {
  int root;  // pitch class
  std::vector<int> intervals;
};

Chord parseChord(const std::string& name) {
  int root = pitchClass(name.at(0));
  bool minor = name.size() > 1 && name[1] == 'm';
  return {root, minor ? std::vector<int>{0, 3, 7} : std::vector<int>{0, 4, 7}};
}

// The chord of each half bar.
std::vector<Chord> halfBarChords(const std::vector<std::string>& bars) {
  std::vector<Chord> halves;
  for (const std::string& bar : bars) {
    std::istringstream names(bar);
    std::string first, second;
    names >> first;
    if (!(names >> second)) second = first;
    halves.push_back(parseChord(first));
    halves.push_back(parseChord(second));
  }
  return halves;
}

// A pitch of the given class in the octave that starts at `low`.
int placeInOctave(int pitchClass, int low) { return low + ((pitchClass - low) % 12 + 12) % 12; }

struct Event {
  int tick;
  int order;  // at one tick: settings first, then note-offs, then note-ons
  std::vector<uint8_t> bytes;
};

class Track {
 public:
  void add(int tick, int order, std::vector<uint8_t> bytes) { events_.push_back({tick, order, std::move(bytes)}); }

  void note(int channel, int tick, int length, int pitch, int velocity) {
    add(tick, 2, {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(pitch), static_cast<uint8_t>(velocity)});
    add(tick + length, 1, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(pitch), 0});
  }

  void setup(int channel, int program, int volume, int pan, int reverb) {
    auto ch = static_cast<uint8_t>(channel);
    if (program >= 0) add(0, 0, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(program)});
    add(0, 0, {static_cast<uint8_t>(0xB0 | ch), 7, static_cast<uint8_t>(volume)});
    add(0, 0, {static_cast<uint8_t>(0xB0 | ch), 10, static_cast<uint8_t>(pan)});
    add(0, 0, {static_cast<uint8_t>(0xB0 | ch), 91, static_cast<uint8_t>(reverb)});
  }

  void meta(int tick, uint8_t type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> bytes = {0xFF, type, static_cast<uint8_t>(data.size())};
    bytes.insert(bytes.end(), data.begin(), data.end());
    add(tick, 0, bytes);
  }

  void name(const std::string& text) { meta(0, 0x03, std::vector<uint8_t>(text.begin(), text.end())); }

  // The MTrk chunk: events in time order with delta times, ended by the
  // end-of-track event one beat after the last note.
  std::vector<uint8_t> encode() const {
    std::vector<Event> events = events_;
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
    std::vector<uint8_t> body;
    int last = 0;
    for (const Event& e : events) {
      appendVarLength(body, e.tick - last);
      body.insert(body.end(), e.bytes.begin(), e.bytes.end());
      last = e.tick;
    }
    appendVarLength(body, kTicksPerQuarter);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
    appendBigEndian(chunk, body.size(), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
  }

  static void appendBigEndian(std::vector<uint8_t>& out, size_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }

 private:
  static void appendVarLength(std::vector<uint8_t>& out, int value) {
    std::vector<uint8_t> groups = {static_cast<uint8_t>(value & 0x7F)};
    for (value >>= 7; value > 0; value >>= 7) groups.push_back(static_cast<uint8_t>(0x80 | (value & 0x7F)));
    out.insert(out.end(), groups.rbegin(), groups.rend());
  }

  std::vector<Event> events_;
};

struct Song {
  std::vector<std::vector<Note>> tune;  // one entry per bar
  std::vector<Chord> halves;            // one chord per half bar
  int bars() const { return static_cast<int>(tune.size()); }
};

Song buildSong() {
  std::vector<std::string> tune = kVerseTune;
  tune.insert(tune.end(), kBridgeTune.begin(), kBridgeTune.end());
  tune.insert(tune.end(), kVerseTune.begin(), kVerseTune.end());
  tune.back() = kFinalBar;
  std::vector<std::string> chords = kVerseChords;
  chords.insert(chords.end(), kBridgeChords.begin(), kBridgeChords.end());
  chords.insert(chords.end(), kVerseChords.begin(), kVerseChords.end());
  Song song;
  for (const std::string& bar : tune) song.tune.push_back(parseBar(bar));
  song.halves = halfBarChords(chords);
  return song;
}

Track conductor() {
  Track t;
  t.name("Reppora");
  t.meta(0, 0x51, {kMicrosPerQuarter >> 16, (kMicrosPerQuarter >> 8) & 0xFF, kMicrosPerQuarter & 0xFF});
  t.meta(0, 0x58, {4, 2, 24, 8});  // 4/4
  return t;
}

// The tune on `channel` at channel volume `volume`, `transpose` semitones up, from bar `firstBar` on.
// Notes are a little shorter than written so that repeated notes separate;
// the first note of each beat is accented.
Track tuneTrack(const Song& song, int channel, int program, int volume, int transpose, int firstBar, int velocity) {
  Track t;
  t.setup(channel, program, volume, 64, 40);
  for (int bar = firstBar; bar < song.bars(); ++bar) {
    int eighth = 0;
    for (const Note& n : song.tune[bar]) {
      int tick = bar * kBar + eighth * kEighth;
      int accent = eighth % 2 == 0 ? 8 : 0;
      if (n.pitch >= 0) t.note(channel, tick, n.length * kEighth * 7 / 8, n.pitch + transpose, velocity + accent);
      eighth += n.length;
    }
  }
  return t;
}

Track leadTrack(const Song& song) {
  Track t = tuneTrack(song, kLeadChannel, kSquareLead, 76, 0, 0, 88);
  t.name("Lead");
  return t;
}

Track bellTrack(const Song& song) {
  Track t = tuneTrack(song, kBellChannel, kGlockenspiel, 98, 12, 16, 80);
  t.name("Bells");
  return t;
}

// Short chord stabs on the offbeats; the last bar holds its chord.
Track pianoTrack(const Song& song) {
  Track t;
  t.name("Piano");
  t.setup(kPianoChannel, kElectricPiano, 73, 44, 50);
  int lastHalf = static_cast<int>(song.halves.size()) - 2;
  for (int half = 0; half < lastHalf; ++half) {
    for (int pitch : song.halves[half].intervals) {
      int key = placeInOctave(song.halves[half].root + pitch, 60);
      for (int off = 1; off < 4; off += 2) t.note(kPianoChannel, half * 4 * kEighth + off * kEighth, kEighth / 2, key, 62);
    }
  }
  for (int pitch : song.halves[lastHalf].intervals)
    t.note(kPianoChannel, lastHalf * 4 * kEighth, kBar, placeInOctave(song.halves[lastHalf].root + pitch, 60), 66);
  return t;
}

// Root on the beat, then fifth and octave on the eighths of each half bar;
// the last bar holds its root.
Track bassTrack(const Song& song) {
  Track t;
  t.name("Bass");
  t.setup(kBassChannel, kFingerBass, 77, 64, 20);
  int lastHalf = static_cast<int>(song.halves.size()) - 2;
  for (int half = 0; half < lastHalf; ++half) {
    int root = placeInOctave(song.halves[half].root, 40);
    int start = half * 4 * kEighth;
    t.note(kBassChannel, start, 2 * kEighth * 9 / 10, root, 96);
    t.note(kBassChannel, start + 2 * kEighth, kEighth * 9 / 10, root + 7, 80);
    t.note(kBassChannel, start + 3 * kEighth, kEighth * 9 / 10, root + 12, 84);
  }
  t.note(kBassChannel, lastHalf * 4 * kEighth, kBar, placeInOctave(song.halves[lastHalf].root, 40), 96);
  return t;
}

// Kick on 1 and 3, snare on 2 and 4, closed hi-hat on every eighth, a crash
// at the start of each eight-bar section, a snare run at each section's end,
// and a single crash and kick on the last bar.
Track drumTrack(const Song& song) {
  Track t;
  t.name("Drums");
  t.setup(kDrumChannel, -1, 82, 64, 30);
  auto hit = [&](int tick, int key, int velocity) { t.note(kDrumChannel, tick, kEighth / 2, key, velocity); };
  int lastBar = song.bars() - 1;
  for (int bar = 0; bar < lastBar; ++bar) {
    int start = bar * kBar;
    bool sectionEnd = bar % 8 == 7;
    if (bar % 8 == 0) hit(start, kCrash, 84);
    for (int e = 0; e < kEighthsPerBar; ++e) hit(start + e * kEighth, kClosedHat, e % 2 == 0 ? 64 : 44);
    hit(start, kKick, 100);
    hit(start + 4 * kEighth, kKick, 96);
    hit(start + 2 * kEighth, kSnare, 84);
    if (!sectionEnd) {
      hit(start + 6 * kEighth, kSnare, 84);
      continue;
    }
    for (int e = 5; e < kEighthsPerBar; ++e) hit(start + e * kEighth, kSnare, 70 + 8 * (e - 5));
  }
  hit(lastBar * kBar, kCrash, 90);
  hit(lastBar * kBar, kKick, 100);
  return t;
}

std::vector<uint8_t> midiFile(const std::vector<Track>& tracks) {
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  Track::appendBigEndian(file, tracks.size(), 2);
  Track::appendBigEndian(file, kTicksPerQuarter, 2);
  for (const Track& t : tracks) {
    std::vector<uint8_t> chunk = t.encode();
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_midi <output.mid>\n");
    return 2;
  }
  Song song = buildSong();
  std::vector<uint8_t> file =
      midiFile({conductor(), leadTrack(song), pianoTrack(song), bassTrack(song), drumTrack(song), bellTrack(song)});
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) {
    std::fprintf(stderr, "make_midi: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
