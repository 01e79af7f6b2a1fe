// The computer opponent's input stream: only what a player can press, at a
// bounded rate, from nothing but what a player sees, the same for a seed.

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "duel/match_run.h"
#include "opponent/opponent.h"
#include "opponent/sight.h"
#include "platform/blank_canvas.h"
#include "records/top_ten.h"
#include "game/tick.h"
#include "support/fake_host.h"

namespace {

struct Table {
  FakeHost host;
  LcgRandom rnd;
  LcgRandom deal;
  BlankCanvas canvas;
  Game game{host, rnd, deal, canvas};

  explicit Table(long seed) {
    deal.skip(seed);
    defaultRanking(game.s);
    startGame(game);
  }
  void step(const HeldKeys& k) { runTick(game, TickInput{k, {}}); }
};

std::vector<HeldKeys> play(Strength strength, uint32_t seed, long ticks) {
  Table t(seed);
  Opponent o(strength, seed);
  std::vector<HeldKeys> keys;
  for (long i = 0; i < ticks && t.game.s.mode == kPlay; ++i) {
    keys.push_back(o.keysFor(t.game.s));
    t.step(keys.back());
  }
  return keys;
}

// The keys that went down on a tick after being up on the tick before.
int pressesAt(const std::vector<HeldKeys>& keys, size_t i) {
  const HeldKeys before = i == 0 ? HeldKeys{} : keys[i - 1];
  int presses = 0;
  for (Key k : kKeys) presses += keys[i].down(k) && !before.down(k);
  return presses;
}

}  // namespace

TEST(Opponent, PressesOnlyWhatAPlayerCanAtAHumanRate) {
  // Presses within one second of game time: a held key counts once.
  const int mostPerSecond[] = {8, 12, 16};
  for (Strength strength : {Strength::Easy, Strength::Normal, Strength::Hard}) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      const std::vector<HeldKeys> keys = play(strength, seed, 20000);
      ASSERT_GT(keys.size(), 500u);
      int window = 0;
      for (size_t i = 0; i < keys.size(); ++i) {
        const HeldKeys& k = keys[i];
        EXPECT_FALSE(k.down(Key::Left) && k.down(Key::Right)) << "tick " << i;
        EXPECT_FALSE(k.down(Key::Space) && (k.down(Key::Left) || k.down(Key::Right))) << "tick " << i;
        window += pressesAt(keys, i);
        if (i >= 63) window -= pressesAt(keys, i - 63);
        EXPECT_LE(window, mostPerSecond[static_cast<int>(strength)]) << "tick " << i;
      }
    }
  }
}

// A pair in place is left to fall for the strength's wait: the down arrow
// goes down only after that many ticks with every key up, and only while
// the entry columns stand lower than the strength's limit.
TEST(Opponent, DropsAPairInPlaceOnlyAfterItsWait) {
  for (Strength strength : {Strength::Easy, Strength::Normal, Strength::Hard}) {
    const Skill skill = skillOf(strength);
    const size_t wait = static_cast<size_t>(skill.dropWait);
    Table t(4);
    Opponent o(strength, 4);
    std::vector<HeldKeys> keys;
    std::vector<int> entry;
    for (long i = 0; i < 6000 && t.game.s.mode == kPlay; ++i) {
      entry.push_back(entryHeight(see(t.game.s).well));
      keys.push_back(o.keysFor(t.game.s));
      t.step(keys.back());
    }
    int drops = 0;
    for (size_t i = 1; i < keys.size(); ++i) {
      if (!keys[i].down(Key::Down) || keys[i - 1].down(Key::Down)) continue;
      ++drops;
      EXPECT_LT(entry[i], skill.dropBelowEntry) << "tick " << i;
      ASSERT_GE(i, wait);
      for (size_t j = i - wait; j < i; ++j) EXPECT_EQ(keys[j], HeldKeys{}) << "tick " << j << " before the drop at " << i;
    }
    EXPECT_GT(drops, skill.dropBelowEntry == kAlwaysDrops ? 20 : 0) << static_cast<int>(strength);
  }
}

TEST(Opponent, TheSameSeedPlaysTheSameKeys) {
  EXPECT_EQ(play(Strength::Easy, 5, 3000), play(Strength::Easy, 5, 3000));
  EXPECT_NE(play(Strength::Easy, 5, 3000), play(Strength::Easy, 6, 3000));
}

// Everything a player cannot see is scrambled in a copy of the state: the
// counters, the score, the board array (rebuilt from the pieces), the free
// slots of the piece table and the companion. The keys stay the same.
TEST(Opponent, ReadsNothingAPlayerCannotSee) {
  Table t(42);
  Opponent seeing(Strength::Hard, 9);
  Opponent poisoned(Strength::Hard, 9);
  for (long i = 0; i < 4000 && t.game.s.mode == kPlay; ++i) {
    GameState p = t.game.s;
    p.fallWait = static_cast<int16_t>(i * 7 % 13 - 3);
    p.lockArmed = static_cast<int16_t>(i % 2);
    p.moveRepeat = p.turnRepeat = 3;
    p.busy = p.matchOn = p.removed = 1;
    p.score = p.frameCount = p.face = 99;
    p.bubble = {"x"};
    for (auto& row : p.field.board) {
      for (auto& cell : row) cell = 7;
    }
    for (Piece& piece : p.field.pieces) {
      if (piece.state == kFree) piece = Piece{kFree, 3, 1, 4, 5, 6, 2};
    }
    const HeldKeys k = seeing.keysFor(t.game.s);
    ASSERT_EQ(poisoned.keysFor(p), k) << "tick " << i;
    t.step(k);
  }
}

// The pairs after the next exist only in the game's generator, which the
// opponent is never given: two games that differ only there get the same
// keys until the next pair is dealt.
TEST(Opponent, NeverReadsALaterPair) {
  Table a(7);
  Opponent o(Strength::Hard, 3);
  int spawns = 0;
  int16_t phase = a.game.s.phase;
  while (spawns < 4) {
    a.step(o.keysFor(a.game.s));
    spawns += a.game.s.phase == kWait && phase != kWait;
    phase = a.game.s.phase;
  }
  Table b(7);
  b.game.s = a.game.s;
  b.rnd = a.rnd;
  b.deal.skip(12345);  // every pair from here on differs
  Opponent ob = o;
  while (a.game.s.phase != kSpawn) {
    const HeldKeys k = o.keysFor(a.game.s);
    ASSERT_EQ(ob.keysFor(b.game.s), k);
    a.step(k);
    b.step(k);
  }
  a.step({});
  b.step({});
  EXPECT_NE(a.game.s.field.pieces[a.game.s.nextIds[0]].color * 10 + a.game.s.nextPattern,
            b.game.s.field.pieces[b.game.s.nextIds[0]].color * 10 + b.game.s.nextPattern);
}

// よわい against a player who presses nothing, on seeds where its own stack
// in the entry columns once reached the top first: it wins each, in under a
// minute of game time, from either side.
TEST(Opponent, EasyBeatsAPlayerWhoPressesNothingInUnderAMinute) {
  constexpr long kMinute = 60 * 1000 / 16;
  struct Case {
    long seed;
    bool easyLeft;
  };
  for (const Case& c : {Case{95, true}, Case{107, true}, Case{443, true}, Case{248, false}, Case{442, false},
                        Case{670, false}}) {
    const Contender easy{Strength::Easy};
    const MatchReport r = c.easyLeft ? playMatch(easy, {}, c.seed, kMinute) : playMatch({}, easy, c.seed, kMinute);
    EXPECT_EQ(r.result, c.easyLeft ? Result::LeftWins : Result::RightWins) << "seed " << c.seed;
    EXPECT_LT(r.playTicks, kMinute) << "seed " << c.seed;
  }
}
