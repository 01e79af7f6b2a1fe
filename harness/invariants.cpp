#include "harness/invariants.h"

#include <string_view>

#include "core/game_state.h"

namespace {

std::string outside(std::string_view name, int value, int low, int high) {
  if (value >= low && value <= high) return "";
  return std::string(name) + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
         std::to_string(high);
}

// Each field of the state that has a range of its own.
std::string scalarRanges(const GameState& s) {
  const struct {
    std::string_view name;
    int value, low, high;
  } ranges[] = {
      {"mode", s.mode, kTitle, kRanking},
      {"paused", s.paused, 0, 1},
      {"frameCount", s.frameCount, 0, INT16_MAX},
      {"bufW", s.bufW, 1, INT16_MAX},
      {"bufH", s.bufH, 1, INT16_MAX},
      {"phase", s.phase, kSpawn, kWait},
      {"pairY", s.pairY, 0, kBoardRows},
      {"pairTurn", s.pairTurn, 0, 3},
      {"curPattern", s.curPattern, 0, 3},
      {"nextPattern", s.nextPattern, 0, 3},
      {"fallWait", s.fallWait, -1, 10},
      {"fallRate", s.fallRate, 0, 10},
      {"lockArmed", s.lockArmed, 0, 1},
      {"moveRepeat", s.moveRepeat, 0, INT16_MAX},
      {"turnRepeat", s.turnRepeat, 0, INT16_MAX},
      {"cleared", s.cleared, 0, 350},
      {"score", s.score, 0, INT16_MAX},
      {"chain", s.chain, 0, INT16_MAX},
      {"curtainY", s.curtainY, INT16_MIN, 240},
      {"face", s.face, 0, 7},
      {"faceTimer", s.faceTimer, 0, INT16_MAX},
      {"levelTalk", s.levelTalk, 0, 4},
      {"loveTalk", s.loveTalk, 0, 5},
      {"newRank", s.newRank, 0, kRanks - 1},
      {"liveCount", s.field.liveCount, 0, kSlots},
  };
  for (const auto& r : ranges) {
    if (std::string broken = outside(r.name, r.value, r.low, r.high); !broken.empty()) return broken;
  }
  // Play never changes the screens' tick counter, which the game start set to 0.
  if (s.mode == kPlay && s.frameCount != 0) return "frameCount is " + std::to_string(s.frameCount) + " during play";
  return "";
}

std::string pieceRanges(const Field& f, PieceColours colours) {
  const int lastColour = colours == PieceColours::PairsAndNuisance ? kNuisanceColour : kNuisanceColour - 1;
  for (int id = 0; id < kSlots; ++id) {
    const Piece& p = f.pieces[id];
    const std::string at = "piece " + std::to_string(id) + ": ";
    if (std::string b = outside("state", p.state, kFree, kVanishing); !b.empty()) return at + b;
    if (p.state == kFree) continue;
    for (const std::string& b : {outside("shape", p.shape, 0, 4), outside("turn", p.turn, 0, 3),
                                 outside("color", p.color, 0, lastColour)}) {
      if (!b.empty()) return at + b;
    }
    if (p.state == kVanishing) {
      if (std::string b = outside("blink", p.blink, 0, 4); !b.empty()) return at + b;
    }
  }
  return "";
}

// Every allocated slot is listed exactly once before the end marker, no
// free one is, and every entry after the end marker is -1. Returns the
// number of ids listed through count.
std::string liveList(const Field& f, int& count) {
  int listedTimes[kSlots] = {};
  int at = 0;
  count = 0;
  for (; at < kSlots && f.liveList[at] != kEndMarker; ++at) {
    const int16_t id = f.liveList[at];
    const std::string where = "liveList[" + std::to_string(at) + "] ";
    if (id == kRemovedEntry) return where + "is still -2 after the tick";
    if (id < 0 || id >= kSlots) return where + "is " + std::to_string(id) + ", no piece id";
    if (f.pieces[id].state == kFree) return where + "lists piece " + std::to_string(id) + ", a free slot";
    if (++listedTimes[id] > 1) return where + "lists piece " + std::to_string(id) + " a second time";
    ++count;
  }
  for (int rest = at; rest < kSlots; ++rest) {
    if (f.liveList[rest] != kEndMarker)
      return "liveList[" + std::to_string(rest) + "] is " + std::to_string(f.liveList[rest]) + " after the end marker";
  }
  for (int id = 0; id < kSlots; ++id) {
    if (f.pieces[id].state != kFree && listedTimes[id] == 0)
      return "piece " + std::to_string(id) + " is allocated but not in liveList";
  }
  return "";
}

// A cell holds -1 or a piece id; the row and the column beyond the well
// stay -1. During play a cell names a freed piece only after a tick that
// removed one: the next play tick rebuilds the board.
std::string board(const GameState& s) {
  const Field& f = s.field;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      const int16_t cell = f.board[row][col];
      const std::string where = "board[" + std::to_string(row) + "][" + std::to_string(col) + "] is " + std::to_string(cell);
      const bool beyond = row == kBoardRows - 1 || col == kBoardCols - 1;
      if (beyond && cell != kEmpty) return where + ", beyond the well";
      if (cell < kEmpty || cell >= kSlots) return where + ", no piece id";
      if (cell != kEmpty && s.mode == kPlay && !s.removed && f.pieces[cell].state == kFree)
        return where + ", a free slot, with no removal to account for it";
    }
  }
  return "";
}

// The next pair is allocated while a game is played, the controlled pair
// while it is under control (after it locks its pieces may vanish).
std::string pairIds(const GameState& s) {
  const struct {
    std::string_view name;
    const int16_t* ids;
  } pairs[] = {{"curIds", s.curIds}, {"nextIds", s.nextIds}};
  for (const auto& pair : pairs) {
    if (pair.name == "curIds" && s.phase != kControl) continue;
    for (int k = 0; k < 2; ++k) {
      const int16_t id = pair.ids[k];
      const std::string where = std::string(pair.name) + "[" + std::to_string(k) + "] ";
      if (id < 0 || id >= kSlots) return where + "is " + std::to_string(id) + ", no piece id";
      if (s.field.pieces[id].state == kFree) return where + "names piece " + std::to_string(id) + ", a free slot";
    }
  }
  return "";
}

}  // namespace

std::string InvariantChecker::check(const GameState& s) {
  if (std::string b = scalarRanges(s); !b.empty()) return b;
  if (s.mode == kPlay) started_.insert(&s);
  if (!started_.contains(&s)) return "";
  const Field& f = s.field;
  if (std::string b = pieceRanges(f, colours_); !b.empty()) return b;
  int listed = 0;
  if (std::string b = liveList(f, listed); !b.empty()) return b;
  // A finished game's pieces stay listed after firstPair has counted the
  // next game's anew, so the count holds from a game's start to its end.
  if ((s.mode == kPlay || s.mode == kGameOver) && f.liveCount != listed)
    return "liveCount is " + std::to_string(f.liveCount) + " but " + std::to_string(listed) + " ids are listed";
  if (std::string b = board(s); !b.empty()) return b;
  if (s.mode == kPlay) return pairIds(s);
  return "";
}
