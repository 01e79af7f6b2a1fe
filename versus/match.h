#pragma once
// A match between two wells: the same pairs dealt to both from one seed, a
// countdown, the nuisance pieces that each well's clears send to the other,
// and the end when one well's new pair cannot fall. The match is the referee
// beside two games that tick as they always do: the caller starts both
// games after begin(), ticks them while the match is on, and calls
// afterTick() after each tick of the pair.

#include <array>
#include <bitset>
#include <cstdint>

#include "core/field.h"
#include "core/random.h"

struct Game;

enum class Side : uint8_t { Left, Right };
enum class MatchPhase : uint8_t { Countdown, Play, Over };
enum class Result : uint8_t { None, LeftWins, RightWins, Draw };

// One well of the match: its game, and the generator its pairs are dealt
// from (the game's `pairs`).
struct MatchWell {
  Game& game;
  LcgRandom& deal;
};

class Match {
 public:
  Match(MatchWell left, MatchWell right);

  // A new round dealt from the seed (a count of draws, as a replay's start):
  // both generators stand at the same place, nothing is pending, and the
  // countdown runs. The caller starts both games after this.
  void begin(long seed);
  // One tick of the countdown; the play begins when it has run out.
  void countdownTick();
  // After both games have run one tick of play: what each sent, the
  // nuisance that falls in, and whether the round is over.
  void afterTick();

  MatchPhase phase() const { return phase_; }
  Result result() const { return result_; }
  long seed() const { return seed_; }
  // Ticks of the countdown left; 0 once the play runs.
  int countdown() const { return countdown_; }
  // Nuisance pieces waiting to fall into that side's well.
  int pending(Side side) const { return sides_[index(side)].pending; }
  // Nuisance pieces the side has made this round, cancelled ones included,
  // and those laid into its own well.
  int sent(Side side) const { return sides_[index(side)].sent; }
  int laid(Side side) const { return sides_[index(side)].laid; }
  // Ticks of play of this round.
  long playTicks() const { return playTicks_; }

 private:
  struct SideState {
    explicit SideState(MatchWell w) : well(w) {}
    MatchWell well;
    int pending = 0;
    int carry = 0;                  // points not yet worth a whole piece
    int sent = 0;
    int laid = 0;
    bool dropped = false;           // the waiting pair has had its drop
    std::bitset<kSlots> vanishing;  // pieces vanishing after the last tick
  };

  static int index(Side side) { return side == Side::Left ? 0 : 1; }
  int attackOf(SideState& side);
  void send(int from, int pieces);
  void dropPending(SideState& side);
  bool lost(const SideState& side) const;

  std::array<SideState, 2> sides_;
  MatchPhase phase_ = MatchPhase::Over;
  Result result_ = Result::None;
  long seed_ = 0;
  int countdown_ = 0;
  long playTicks_ = 0;
};

// Wins and draws over the rounds of one sitting.
struct Tally {
  int leftWins = 0;
  int rightWins = 0;
  int draws = 0;

  void add(Result result);
  int rounds() const { return leftWins + rightWins + draws; }
};
