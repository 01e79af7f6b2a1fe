/*
 * Turns the tally into a small fixed text and back. Loading is strict: the header, the number of
 * lines, the order of the names and every count must fit, or the whole file is refused and the
 * counts stay 0. Saving writes the same layout, so a change to one side needs the same change in
 * the other.
 */
#include "records/versus_tally.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "records/safe_file.h"

namespace {

constexpr std::string_view kHeader = "reppora versus tally 1";
// Indexed by VersusKind, so the order must match the enumerators; it is also the order of the
// lines in the file.
constexpr std::array<std::string_view, kVersusKinds> kNames = {"computer-easy", "computer-normal", "computer-hard",
                                                               "two"};
// Four short lines; anything much longer is not this file.
constexpr long kMostBytes = 4096;
// A count past this is not one a sitting reaches.
constexpr int kMostCount = 1'000'000'000;

// A final newline adds no empty line: "a\nb\n" and "a\nb" both give two. The views point into
// text, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Takes one blank and one number off the front: " 3 1 0" gives 3 and leaves " 1 0". A second blank
// is refused, as from_chars skips none.
bool readCount(std::string_view& rest, int& out) {
  if (rest.empty() || rest[0] != ' ') return false;
  rest.remove_prefix(1);
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), out);
  // from_chars accepts a minus sign, hence the check for negative counts.
  if (ec != std::errc{} || end == rest.data() || out < 0 || out > kMostCount) return false;
  rest.remove_prefix(static_cast<size_t>(end - rest.data()));
  return true;
}

// "<name> <wins> <losses> <draws>", the name of the line's own kind.
bool readLine(std::string_view line, std::string_view name, VersusCount& count) {
  if (line.substr(0, name.size()) != name) return false;
  line.remove_prefix(name.size());
  return readCount(line, count.wins) && readCount(line, count.losses) && readCount(line, count.draws) &&
         line.empty();
}

TallyLoad damaged(std::string why) { return {{}, TallyFault::Damaged, std::move(why)}; }

}  // namespace

std::string_view playModeName(PlayMode mode) {
  return mode.versus ? kNames[static_cast<size_t>(*mode.versus)] : "single";
}

std::optional<PlayMode> playModeNamed(std::string_view name) {
  if (name == "single") return PlayMode{};
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return PlayMode{static_cast<VersusKind>(i)};
  return std::nullopt;
}

TallyLoad loadVersusTally(const std::filesystem::path& path) {
  std::error_code ec;
  // The link itself is looked at, so a link to nothing is reported as Unread, not as Missing.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {{}, TallyFault::Missing, ""};
  const FileRead read = readRegularFile(path, kMostBytes);
  if (!read.ok()) return {{}, TallyFault::Unread, read.error};
  const std::vector<std::string_view> lines = splitLines(read.bytes);
  if (lines.size() != kVersusKinds + 1) return damaged(std::to_string(lines.size()) + " lines, not 5");
  if (lines[0] != kHeader) return damaged("line 1 is not the header");
  TallyLoad load;
  for (int k = 0; k < kVersusKinds; ++k) {
    if (!readLine(lines[k + 1], kNames[k], load.tally.counts[k])) {
      return damaged("line " + std::to_string(k + 2) + " is not the " + std::string(kNames[k]) + " line");
    }
  }
  return load;
}

std::string saveVersusTally(const std::filesystem::path& path, const VersusTally& tally) {
  std::ostringstream text;
  text << kHeader << '\n';
  for (int k = 0; k < kVersusKinds; ++k) {
    const VersusCount& c = tally.counts[k];
    text << kNames[k] << ' ' << c.wins << ' ' << c.losses << ' ' << c.draws << '\n';
  }
  return replaceFile(path, text.str(), fileMode(path)).error;
}
