#pragma once
// The versus tally: wins, losses and draws for each kind of match, kept in a
// file of its own in the data folder, apart from the top ten. Four lines of
// text after a header, one for each match, player 1's wins first:
//
//   reppora versus tally 1
//   computer-easy 3 1 0
//   computer-normal 0 0 0
//   computer-hard 0 2 0
//   two 1 1 0

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kVersusTallyFileName = "versus-tally.txt";

// The kinds of match a tally is kept for: against the computer at each
// strength, and two players on one machine.
enum class VersusKind : uint8_t { ComputerEasy, ComputerNormal, ComputerHard, TwoPlayers };
inline constexpr int kVersusKinds = 4;

// What the title's start key starts: the game alone, or a match of a kind.
// Named as the command line's --mode and the settings file name it:
// single, computer-easy, computer-normal, computer-hard, two.
struct PlayMode {
  std::optional<VersusKind> versus;  // none: the game alone
  bool operator==(const PlayMode&) const = default;
};
std::string_view playModeName(PlayMode mode);
std::optional<PlayMode> playModeNamed(std::string_view name);

// Counted from player 1's side: against the computer, the player's.
struct VersusCount {
  int wins = 0;
  int losses = 0;
  int draws = 0;
  bool operator==(const VersusCount&) const = default;
};

struct VersusTally {
  std::array<VersusCount, kVersusKinds> counts{};
  VersusCount& of(VersusKind kind) { return counts[static_cast<size_t>(kind)]; }
  const VersusCount& of(VersusKind kind) const { return counts[static_cast<size_t>(kind)]; }
  bool operator==(const VersusTally&) const = default;
};

enum class TallyFault : uint8_t {
  None,
  Missing,  // no file yet: every count is 0
  Unread,   // not a regular file, too large, or unreadable
  Damaged,  // not the lines above, or a count that is no whole number from 0
};

struct TallyLoad {
  VersusTally tally;  // all 0 unless the whole file was read and sound
  TallyFault fault = TallyFault::None;
  std::string message;  // what was wrong, for a log
};

TallyLoad loadVersusTally(const std::filesystem::path& path);

// Replaces the file through a synced temporary file beside it, keeping the
// old file's mode (a new one is the player's alone). Returns "" on success,
// else the path and what failed.
std::string saveVersusTally(const std::filesystem::path& path, const VersusTally& tally);
