// Writes a SoundFont 2 file holding only the presets a MIDI piece's notes
// sound with (sound/midi_presets), with the instruments, zones and samples
// they use, from a whole General MIDI font. Every record is copied as it is,
// its indices renumbered, and each sample keeps its data, its loop and the
// zeros after its end, so a synthesiser plays the piece from it exactly as
// from the whole font.
//
// Usage: make_font_subset <font.sf2> <piece.mid> <out.sf2>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/midi_presets.h"

namespace {

using Bytes = std::vector<char>;

// Record sizes and the generators that point into the next level.
constexpr size_t kPresetHeader = 38;
// A bag is two 16-bit indices, the zone's first generator at offset 0 and its first modulator at
// offset 2. The zone's records end where the next bag's indices begin.
constexpr size_t kBag = 4;
constexpr size_t kModulator = 10;
constexpr size_t kGenerator = 4;
constexpr size_t kInstrument = 22;
constexpr size_t kSampleHeader = 46;
constexpr uint16_t kInstrumentGenerator = 41;
constexpr uint16_t kSampleGenerator = 53;
// The zeros the format asks for after each sample's data.
constexpr uint32_t kSamplePadding = 46;

// Reads a little-endian number from its highest byte down: the bytes 34 12 give 0x1234. The cast
// keeps a byte above 0x7F from being sign-extended into the bits already gathered, and at() throws
// when the field lies outside the data, which main reports.
uint32_t get(const Bytes& b, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(b.at(at + i));
  return value;
}

// Overwrites a field in place, low byte first. Bits above the given width are dropped, so a
// two-byte index has to stay below 65536.
void set(Bytes& b, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b.at(at + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void put(Bytes& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The chunks of the file by id (the sub-chunks of its LIST chunks), with
// the INFO list kept whole.
struct Font {
  // Nested lists share this one flat map; if an id occurs twice, the later chunk replaces the
  // earlier.
  std::map<std::string, Bytes> chunks;
  Bytes info;
};

std::string id(const Bytes& b, size_t at) { return std::string(b.data() + at, 4); }

// Walks the chunks from `at` up to, but not including, `end`, calling itself for nested lists.
// Fewer than eight bytes left over cannot hold a chunk header and are ignored.
void readChunks(const Bytes& b, size_t at, size_t end, Font& font) {
  while (at + 8 <= end) {
    const std::string name = id(b, at);
    const uint32_t size = get(b, at + 4, 4);
    if (at + 8 + size > end) throw std::runtime_error("a chunk runs past its list");
    if (name == "LIST" && id(b, at + 8) == "INFO") {
      // Kept with its own eight-byte header, so that subset() can put the list into the new file
      // as it stands.
      font.info.assign(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + 8 + size));
    } else if (name == "LIST") {
      // Skips the id, the size and the four-letter list type to reach the first sub-chunk.
      readChunks(b, at + 12, at + 8 + size, font);
    } else {
      font.chunks[name].assign(b.begin() + static_cast<long>(at + 8), b.begin() + static_cast<long>(at + 8 + size));
    }
    // Chunks start at even offsets, and the size leaves out the pad byte: a chunk of 5 bytes
    // advances by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
}

Font readFont(const Bytes& b) {
  // The length is tested first because id() reads its four bytes without a bounds check.
  if (b.size() < 12 || id(b, 0) != "RIFF" || id(b, 8) != "sfbk") throw std::runtime_error("not a SoundFont 2 file");
  Font font;
  // The RIFF size does not count its own eight-byte header, hence the 8 added. Capping at the
  // file's length keeps the walk inside the data when the stated size is too large.
  readChunks(b, 12, std::min<size_t>(b.size(), 8 + get(b, 4, 4)), font);
  for (const char* needed : {"smpl", "phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"})
    if (!font.chunks.count(needed)) throw std::runtime_error(std::string("no ") + needed + " chunk");
  // copySamples() moves only the 16-bit data of smpl, so the extra low bytes of a 24-bit font
  // would be lost without notice.
  if (font.chunks.count("sm24")) throw std::runtime_error("24-bit samples are not copied");
  return font;
}

// A level of the hierarchy: headers whose bag index (at `bagField`) starts
// their zones; each zone's generators and modulators. Copies the headers
// `kept` (in their order) with their zones, renumbering the generator
// `pointer` through `renumber`.
struct Level {
  // The members refer to the chunks of a Font, which must outlive the Level.
  const Bytes& headers;
  size_t headerSize;
  size_t bagField;
  const Bytes& bags;
  const Bytes& mods;
  const Bytes& gens;
};

// The new tables of one level, with indices that count within these tables and the terminal
// records already in place.
struct Copied {
  Bytes headers, bags, mods, gens;
};

size_t count(const Bytes& chunk, size_t size) { return chunk.size() / size; }

// The generators of header h's zones, as (operator, amount) offsets.
std::vector<size_t> generatorsOf(const Level& level, size_t h) {
  // A header's zones end at the bag index of the header after it, so h must not be the terminal
  // header.
  const uint32_t firstBag = get(level.headers, h * level.headerSize + level.bagField, 2);
  const uint32_t endBag = get(level.headers, (h + 1) * level.headerSize + level.bagField, 2);
  std::vector<size_t> at;
  for (uint32_t bag = firstBag; bag < endBag; ++bag)
    for (uint32_t g = get(level.bags, bag * kBag, 2); g < get(level.bags, (bag + 1) * kBag, 2); ++g)
      at.push_back(g * kGenerator);
  return at;
}

Copied copyLevel(const Level& level, const std::vector<size_t>& kept, uint16_t pointer,
                 const std::map<uint32_t, uint32_t>& renumber) {
  Copied out;
  for (size_t h : kept) {
    Bytes header(level.headers.begin() + static_cast<long>(h * level.headerSize),
                 level.headers.begin() + static_cast<long>((h + 1) * level.headerSize));
    set(header, level.bagField, static_cast<uint32_t>(out.bags.size() / kBag), 2);
    // The index just set is the number of bags written so far, so the header has to be finished
    // before its own bags are added. If the first header kept has 2 zones, the second gets index
    // 2.
    out.headers.insert(out.headers.end(), header.begin(), header.end());
    const uint32_t firstBag = get(level.headers, h * level.headerSize + level.bagField, 2);
    const uint32_t endBag = get(level.headers, (h + 1) * level.headerSize + level.bagField, 2);
    for (uint32_t bag = firstBag; bag < endBag; ++bag) {
      // Both indices are taken before the zone's records are appended. After a first zone with 3
      // generators and no modulators, which gets 0 and 0, the next bag holds 3 and 0.
      put(out.bags, static_cast<uint32_t>(out.gens.size() / kGenerator), 2);
      put(out.bags, static_cast<uint32_t>(out.mods.size() / kModulator), 2);
      for (uint32_t g = get(level.bags, bag * kBag, 2); g < get(level.bags, (bag + 1) * kBag, 2); ++g) {
        Bytes gen(level.gens.begin() + static_cast<long>(g * kGenerator),
                  level.gens.begin() + static_cast<long>((g + 1) * kGenerator));
        // The amount follows the two-byte operator. Every target is in the map as long as
        // pointedTo() filled it from the same headers and pointer; otherwise at() throws.
        if (get(gen, 0, 2) == pointer) set(gen, 2, renumber.at(get(gen, 2, 2)), 2);
        out.gens.insert(out.gens.end(), gen.begin(), gen.end());
      }
      for (uint32_t m = get(level.bags, bag * kBag + 2, 2); m < get(level.bags, (bag + 1) * kBag + 2, 2); ++m)
        out.mods.insert(out.mods.end(), level.mods.begin() + static_cast<long>(m * kModulator),
                        level.mods.begin() + static_cast<long>((m + 1) * kModulator));
    }
  }
  // The terminal header, zone, modulator and generator.
  Bytes end(level.headers.end() - static_cast<long>(level.headerSize), level.headers.end());
  set(end, level.bagField, static_cast<uint32_t>(out.bags.size() / kBag), 2);
  // Its bag index marks the end of the last kept header's zones.
  out.headers.insert(out.headers.end(), end.begin(), end.end());
  // The terminal bag closes the last real zone, so it takes the table sizes before the zero
  // records below are added; those then belong to no zone.
  put(out.bags, static_cast<uint32_t>(out.gens.size() / kGenerator), 2);
  put(out.bags, static_cast<uint32_t>(out.mods.size() / kModulator), 2);
  out.mods.insert(out.mods.end(), kModulator, 0);
  out.gens.insert(out.gens.end(), kGenerator, 0);
  return out;
}

// The headers pointed to by the generators `pointer` of the headers kept,
// in the file's order, and their new numbers.
std::vector<size_t> pointedTo(const Level& level, const std::vector<size_t>& kept, uint16_t pointer,
                              std::map<uint32_t, uint32_t>& renumber) {
  // The set drops duplicates and sorts, so an instrument or sample shared by several zones is
  // copied once.
  std::set<uint32_t> targets;
  for (size_t h : kept)
    for (size_t g : generatorsOf(level, h))
      if (get(level.gens, g, 2) == pointer) targets.insert(get(level.gens, g + 2, 2));
  std::vector<size_t> list(targets.begin(), targets.end());
  // With targets 5 and 9, 5 becomes 0 and 9 becomes 1, matching the order in which the records are
  // then copied.
  for (size_t i = 0; i < list.size(); ++i) renumber[static_cast<uint32_t>(list[i])] = static_cast<uint32_t>(i);
  return list;
}

// The samples' data, each from the earlier of its start and loop start to
// the later of its end and loop end, with the zeros after it, and their
// headers moved to match.
void copySamples(const Font& font, const std::vector<size_t>& kept, const std::map<uint32_t, uint32_t>& renumber,
                 Bytes& smpl, Bytes& shdr) {
  const Bytes& from = font.chunks.at("smpl");
  const Bytes& headers = font.chunks.at("shdr");
  const uint32_t frames = static_cast<uint32_t>(from.size() / 2);
  for (size_t s : kept) {
    Bytes header(headers.begin() + static_cast<long>(s * kSampleHeader),
                 headers.begin() + static_cast<long>((s + 1) * kSampleHeader));
    // These positions count 16-bit sample frames, not bytes, which is why the copy below doubles
    // them.
    const uint32_t start = get(header, 20, 4), end = get(header, 24, 4);
    const uint32_t loopStart = get(header, 28, 4), loopEnd = get(header, 32, 4);
    const uint32_t first = std::min(start, loopStart);
    // The last sample in the font may have less than the full padding after it, so the range stops
    // at the end of the data.
    const uint32_t last = std::min(frames, std::max(end, loopEnd) + kSamplePadding);
    if (first >= last) throw std::runtime_error("a sample lies outside the sample data");
    const uint32_t at = static_cast<uint32_t>(smpl.size() / 2);
    smpl.insert(smpl.end(), from.begin() + static_cast<long>(2 * first), from.begin() + static_cast<long>(2 * last));
    smpl.insert(smpl.end(), 2 * kSamplePadding, 0);
    // Moves all four positions by the same distance. If first is 1000 and the new data begins at
    // 300, a loop start of 1200 becomes 500.
    for (size_t field : {20, 24, 28, 32}) set(header, field, get(header, field, 4) - first + at, 4);
    // The link is the number of a partner sample. It does not cause that partner to be kept, and a
    // link to a sample left out becomes 0.
    const uint32_t link = get(header, 42, 2);
    set(header, 42, renumber.count(link) ? renumber.at(link) : 0, 2);
    shdr.insert(shdr.end(), header.begin(), header.end());
  }
  // The terminal record holds no position that needs moving, so it is copied unchanged.
  shdr.insert(shdr.end(), headers.end() - static_cast<long>(kSampleHeader), headers.end());
}

std::vector<size_t> presetsKept(const Bytes& phdr, const std::set<MidiPreset>& wanted) {
  std::vector<size_t> kept;
  std::set<MidiPreset> found;
  // Stops before the terminal header, which is no preset; writing h + 1 also avoids an underflow
  // when the chunk is empty.
  for (size_t h = 0; h + 1 < count(phdr, kPresetHeader); ++h) {
    // The bank is at offset 22 of the header and the program number at offset 20.
    const MidiPreset preset{static_cast<int>(get(phdr, h * kPresetHeader + 22, 2)),
                            static_cast<int>(get(phdr, h * kPresetHeader + 20, 2))};
    if (!wanted.count(preset)) continue;
    kept.push_back(h);
    found.insert(preset);
  }
  // One missing preset fails the whole run, since the piece would otherwise lose an instrument
  // unnoticed.
  for (const MidiPreset& p : wanted)
    if (!found.count(p))
      throw std::runtime_error("the font has no preset " + std::to_string(p.bank) + ":" + std::to_string(p.program));
  return kept;
}

Bytes chunk(const std::string& name, const Bytes& data) {
  Bytes out(name.begin(), name.end());
  // The size is that of the data alone; the pad byte added below is not counted.
  put(out, static_cast<uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  if (data.size() & 1) out.push_back(0);
  return out;
}

Bytes list(const std::string& type, const std::vector<Bytes>& chunks) {
  // The type counts towards the list's size. The chunks passed in are already padded to even
  // lengths.
  Bytes body(type.begin(), type.end());
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes out{'L', 'I', 'S', 'T'};
  put(out, static_cast<uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// Selects from the top down, presets, then instruments, then samples, and only then copies:
// copyLevel() needs the number maps that pointedTo() fills.
Bytes subset(const Font& font, const std::set<MidiPreset>& wanted) {
  const auto& c = font.chunks;
  const Level presets{c.at("phdr"), kPresetHeader, 24, c.at("pbag"), c.at("pmod"), c.at("pgen")};
  const Level instruments{c.at("inst"), kInstrument, 20, c.at("ibag"), c.at("imod"), c.at("igen")};
  const std::vector<size_t> keptPresets = presetsKept(c.at("phdr"), wanted);
  std::map<uint32_t, uint32_t> instrumentNumber, sampleNumber;
  const std::vector<size_t> keptInstruments = pointedTo(presets, keptPresets, kInstrumentGenerator, instrumentNumber);
  const std::vector<size_t> keptSamples = pointedTo(instruments, keptInstruments, kSampleGenerator, sampleNumber);
  const Copied p = copyLevel(presets, keptPresets, kInstrumentGenerator, instrumentNumber);
  const Copied i = copyLevel(instruments, keptInstruments, kSampleGenerator, sampleNumber);
  Bytes smpl, shdr;
  copySamples(font, keptSamples, sampleNumber, smpl, shdr);

  Bytes body{'s', 'f', 'b', 'k'};
  const Bytes sdta = list("sdta", {chunk("smpl", smpl)});
  const Bytes pdta = list("pdta", {chunk("phdr", p.headers), chunk("pbag", p.bags), chunk("pmod", p.mods),
                                   chunk("pgen", p.gens), chunk("inst", i.headers), chunk("ibag", i.bags),
                                   chunk("imod", i.mods), chunk("igen", i.gens), chunk("shdr", shdr)});
  // The format fixes this order: INFO, sample data, then the preset tables.
  for (const Bytes* part : {&font.info, &sdta, &pdta}) body.insert(body.end(), part->begin(), part->end());
  Bytes out{'R', 'I', 'F', 'F'};
  put(out, static_cast<uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_font_subset <font.sf2> <piece.mid> <out.sf2>\n");
    return 2;
  }
  try {
    const std::optional<std::set<MidiPreset>> wanted = presetsSounded(readFile(argv[2]));
    if (!wanted) throw std::runtime_error(std::string("cannot tell the presets of ") + argv[2]);
    const Bytes out = subset(readFont(readFile(argv[1])), *wanted);
    // Opening the file empties it, so this waits until the subset is complete; a failure while
    // reading or selecting leaves an existing output untouched.
    std::ofstream file(argv[3], std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_font_subset: %s\n", e.what());
    return 1;
  }
  return 0;
}
