#pragma once
// A match replay: one versus round as it was played, from the first tick of
// its countdown to the tick its run stopped on, in a small UTF-8 text file
// beside the game alone's replay format, one item a line:
//
//   reppora match 1                the game, a match, the version of the format
//   mode computer normal           computer-vs-computer LEVEL LEVEL, computer
//                                  LEVEL (player 1 on the left against her)
//                                  or two; LEVEL easy, normal or hard
//   seed 3                         the seed both wells' pairs are dealt from
//   date 26/12/18                  the companion's date
//   185 left down space            a key of the left well's pressed before
//   190 right up left              run tick T runs, a key of the right's let go
//   300 left menu pause            a click that went to the left well's game
//   5956 end                       the tick on which the run stopped
//
// Tick 1 is the first tick of the countdown. Each side's changes are those of
// its game's input, keys and clicks, whoever played it (a player or the
// computer), so a replay plays back without the opponent thinking again.
// Events are in tick order and a line starting with # is a comment. Nothing
// follows the end line.
//
// A game that reads only the game alone's replays refuses such a file as not
// being a replay of its own ("reppora" is followed by a version number there).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/input_track.h"
#include "opponent/skill.h"
#include "records/versus_tally.h"

inline constexpr int kMatchReplayVersion = 1;

enum class MatchMode : uint8_t { ComputerVsComputer, Computer, Two };

struct MatchReplay {
  MatchMode mode = MatchMode::ComputerVsComputer;
  // The computers' strengths: both in computer-vs-computer, the right one's
  // against the computer, neither for two players.
  std::array<Strength, 2> levels = {Strength::Normal, Strength::Normal};
  long seed = 0;
  std::string date;  // yy/mm/dd
  std::array<std::vector<InputChange>, 2> changes;  // left, right; each in tick order
  long endTick = 0;
};

struct MatchReplayParse {
  MatchReplay replay;
  std::string error;  // "line N: ..." when the text is refused
  bool ok() const { return error.empty(); }
};

// True when the text's first line that is not blank or a comment says it is a
// match replay, of any version: such a file is read with parseMatchReplay.
bool isMatchReplay(std::string_view text);
// The window's kind of match the replay is of: against her at its right
// well's strength, or two players; none for two computers.
std::optional<VersusKind> windowKindOf(const MatchReplay& replay);
MatchReplayParse parseMatchReplay(std::string_view text);
std::string formatMatchReplay(const MatchReplay& replay);

// Read with the rules of the game alone's replay files (a regular file, the
// same size limit); written whole through a temporary file. Each returns an
// error text, or "".
MatchReplayParse readMatchReplayFile(const std::filesystem::path& path);
// A file that cannot be read is not a match replay here; the reader of the
// game alone's replays names why.
bool isMatchReplayFile(const std::filesystem::path& path);
std::string writeMatchReplayFile(const std::filesystem::path& path, const MatchReplay& replay);
