#pragma once
// Watching a replay: the recorded game re-run on a game of its own, from a
// fresh state that takes only the top ten and the canvas size from the live
// session, with its own generator put where the recorded one stood, the
// recorded date, the carried-over fields and the recorded keys and clicks.
// The live session's game, generator and keys are never touched. The
// replay's game shows its pictures, music and effects through the window's
// ports; its own menu marks keep the pause item hidden, and its name dialog
// never opens. A replay that
// recorded the おんがく and 音 switches plays with its own, which the
// window's check marks show meanwhile; one that did not plays with the
// window's.

#include <optional>

#include "core/game.h"
#include "core/host.h"
#include <string>
#include "core/random.h"
#include "core/tick_input.h"
#include "game/input_track.h"
#include "replays/replay_file.h"

class Canvas;

class ReplayPlayer {
 public:
  ReplayPlayer(Replay replay, const GameState& live, Ports window, Canvas& canvas);
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // The next game tick, with the viewer's clicks on おんがく and 音 since the
  // tick before, then the recorded keys and clicks.
  void tick(const std::vector<GameClick>& viewerClicks);
  // True once the game has ended and its game-over screen has run out.
  bool finished() const;
  // True when the game did not end on the recorded tick with the recorded
  // score: the file was made by rules that play out differently.
  bool diverged() const { return endedAt_ != 0 && (endedAt_ != replay_.endTick || endScore_ != replay_.score); }

  Game& game() { return game_; }
  const GameState& state() const { return game_.s; }
  long draws() const { return random_.draws(); }

 private:
  // The pause item stays hidden; the switches are the replay's own when it
  // recorded them, shown on the window's marks.
  class ReplayMarks : public MenuMarks {
   public:
    ReplayMarks(MenuMarks& window, std::optional<ReplaySwitches> switches);
    void setPauseItem(std::string_view, bool) override { window_.setPauseItem("", false); }
    bool bgmChecked() const override { return switches_ ? switches_->bgm : window_.bgmChecked(); }
    void setBgmChecked(bool on) override;
    bool soundChecked() const override { return switches_ ? switches_->sound : window_.soundChecked(); }
    void setSoundChecked(bool on) override;

   private:
    MenuMarks& window_;
    std::optional<ReplaySwitches> switches_;
  };

  // No name is asked for, and the day is the recorded one.
  class ReplayDesk : public NameEntry, public Calendar {
   public:
    explicit ReplayDesk(std::string date) : date_(std::move(date)) {}
    void showNameEntry(std::string_view) override {}
    bool nameEntryVisible() const override { return false; }
    void hideNameEntry() override {}
    std::string shortDate() override { return date_; }

   private:
    std::string date_;
  };

  Replay replay_;
  InputFeed input_;
  ReplayMarks marks_;
  ReplayDesk desk_;
  LcgRandom random_;
  Game game_;
  size_t nextEvent_ = 0;  // the first change of the file not yet fed
  long tick_ = 1;
  long endedAt_ = 0;  // the tick on which the game ended
  int16_t endScore_ = 0;
};
