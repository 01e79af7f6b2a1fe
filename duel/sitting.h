#pragma once
// A sitting of matches in the window: a round played to its result, the
// result screen with the sitting's wins and the kind's record, and a
// rematch from there or the end of the sitting. The versus frame is drawn
// on the frame canvas after every tick; the caller presents it.
//
// The result screen shows for kResultTicks. After its first kRematchWait
// ticks (so that a key still held from play does not skip it) either
// player's turn key, newly pressed, starts a rematch on the next seed; the
// pause click, or the end of its time, ends the sitting. A watched match
// replay is a sitting of one round whose wells take the replay's changes;
// it has no rematch.

#include <array>
#include <memory>
#include <optional>

#include "core/game_text.h"
#include "core/host.h"
#include "draw/well_canvas.h"
#include "duel/match_run.h"
#include "records/versus_tally.h"

class Canvas;

inline constexpr int kRematchWait = 60;
inline constexpr int kResultTicks = 900;

// Who plays a match of a kind: player one on the left; on the right the
// computer at the kind's strength, or player two.
Contender rightContender(VersusKind kind);

enum class SittingStep : uint8_t {
  Playing,    // a round runs, or its result is shown
  RoundOver,  // the round ended on this tick; its result is shown from now on
  Finished,   // the sitting is over: back to the title
};

class Sitting {
 public:
  // The left well's game works with the ports given for it (the window's),
  // the right one's with its own, or silent ones.
  Sitting(VersusKind kind, long seed, Canvas& frame, std::array<std::optional<Ports>, 2> ports);
  ~Sitting();

  SittingStep tick(const MatchInput& input);
  // Draws the versus frame as it stands.
  void draw();

  VersusKind kind() const { return kind_; }
  // The seed of the round on screen.
  long seed() const { return seed_; }
  bool showsResult() const { return resultTicks_ >= 0; }
  MatchRun& run() { return *run_; }
  const MatchRun& run() const { return *run_; }
  const Tally& tally() const { return tally_; }
  // The kind's record, shown on the result screen.
  void showRecord(const VersusCount& record) { record_ = record; }
  // From its first tick on, the round plays a replay's changes, left and
  // right, in place of its players.
  void playBack(std::array<std::vector<InputChange>, 2> changes);
  bool watched() const { return watched_; }

 private:
  void startRound();
  SittingStep resultTick(const MatchInput& input);
  bool turnPressed(const MatchInput& input);

  VersusKind kind_;
  long seed_;
  Canvas& frame_;
  std::array<std::optional<Ports>, 2> ports_;
  WellCanvas leftCanvas_;
  WellCanvas rightCanvas_;
  std::unique_ptr<MatchRun> run_;
  Tally tally_;
  std::optional<VersusCount> record_;
  int resultTicks_ = -1;  // -1 while the round runs
  std::array<bool, 2> turnHeld_{};
  bool watched_ = false;
};

// The names the versus frame shows beside a well that is not hers: none on
// the right against her.
GameText leftPlayerName(VersusKind kind);
std::optional<GameText> rightPlayerName(VersusKind kind);
