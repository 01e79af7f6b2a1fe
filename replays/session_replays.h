#pragma once
// The replays of the live session: every game of it recorded while it is
// played, the replay of a game that entered the top ten stored under its new
// rank, and a replay watched on a game of its own while the live session
// waits on the title or ranking screen, to which it returns at the title.
// Which game is on screen, and so ticks, is decided here, and the clicks
// of the menu wait here for the tick of the game they were made on.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tick_input.h"
#include "replays/game_recorder.h"
#include "replays/replay_index.h"
#include "replays/replay_player.h"

class LcgRandom;

class SessionReplays {
 public:
  // The live game with its generator; window is the host of a watched
  // replay, folder the replays' folder beside the data file.
  SessionReplays(Game& live, const LcgRandom& random, Ports window, Canvas& canvas, std::filesystem::path folder);
  ~SessionReplays();

  // One tick of the game on screen, with the player's keys held and the
  // clicks made since the tick before: the replay being watched, which takes
  // only the clicks, or the live game, recorded.
  void tick(const HeldKeys& keys, const std::string& date);
  Game& activeGame();
  long activeDraws() const;

  // A click on the menu between ticks, for the next tick of the game on
  // screen. Before another game comes on screen, and when the session ends,
  // the clicks still waiting are applied to the game they were made on.
  void click(GameClick click) { clicks_.push_back(click); }
  void applyWaitingClicks();
  // At the confirm of a name: the top ten is saved through saveTable, which
  // returns whether it was, and a game that entered it keeps its replay under
  // its new rank. Returns why the replay could not be kept, or "".
  std::string storeEntry(const std::function<bool()>& saveTable);
  // At start-up, once the top ten is read: finishes or drops the store of a
  // replay that an earlier run left undone. Returns an error text, or "".
  std::string settlePending();
  // The replay of the top ten's entry at rank, when it has a sound one.
  std::optional<Replay> entry(int rank) const;
  // Whether it has, from what is known of the files (see ReplayIndex).
  bool hasEntry(int rank);

  // A replay is watched instead of the title or ranking screen, never in the
  // middle of a game or its game-over screen.
  bool canWatch() const;
  // Starts watching, in place of the replay watched so far; false when no
  // replay can be watched now.
  bool watch(Replay replay);
  bool watching() const { return player_ != nullptr; }
  // True once the replay being watched has played out.
  bool watchedToEnd() const { return player_ && player_->finished(); }
  // Ends the replay being watched; the live session goes on at the title, as
  // it would after a ranking, with the switches it had before a replay that
  // brought its own.
  // Returns whether it played out otherwise than its record says.
  bool endWatching();

 private:
  Game& live_;
  const LcgRandom& random_;
  Ports window_;
  Canvas& canvas_;
  std::filesystem::path folder_;
  ReplayIndex index_{folder_};
  std::vector<GameClick> clicks_;  // the player's, waiting for the next tick
  GameRecorder recorder_;
  std::unique_ptr<ReplayPlayer> player_;
  // The live session's switches, kept while a replay plays with its own.
  std::optional<ReplaySwitches> viewerSwitches_;
};
