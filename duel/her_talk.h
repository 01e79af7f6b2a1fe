#pragma once
// Her side of a match against the computer: the right-hand well is hers,
// and her face and bubble answer what happens in both wells, with her lines
// for a match. The game's own companion runs on in her well between them; a
// line of hers stays for a while, said again after every tick, as the game's
// own chain remarks are.

#include <cstdint>
#include <optional>

#include "companion/versus_lines.h"

class Match;
struct Game;

class HerTalk {
 public:
  // The player's game and hers. She opens the match with a line.
  HerTalk(Game& yours, Game& hers);

  // After each tick of the match but a paused one: a new moment's line, or
  // the one she is saying again. While the match is paused the game's own
  // companion says that it rests.
  void afterTick(const Match& match);

  // The moment of the line she last began, if any.
  std::optional<VersusMoment> lastMoment() const { return said_; }

 private:
  struct Watch {
    int16_t chain = 0;
    bool trouble = false;
  };
  std::optional<VersusMoment> momentOf(const Match& match);
  static std::optional<int16_t> newWave(const Game& g, Watch& w);
  static bool newTrouble(const Game& g, Watch& w);
  void say(VersusMoment moment, int chain);
  void sayAgain();

  Game& yours_;
  Game& hers_;
  Watch yourWatch_, herWatch_;
  int pendingForYou_ = 0;
  int laidOnHer_ = 0;
  int16_t chain_ = 0;  // the chain a chain moment is about
  const Message* line_ = nullptr;
  int hold_ = 0;  // ticks the line is still said again
  std::optional<VersusMoment> said_;
};
