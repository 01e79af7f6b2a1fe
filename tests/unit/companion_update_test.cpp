/*
 * Drives updateCompanion one tick at a time from a chosen game state and checks which message the
 * companion ends with, and with which face and timer. Within a tick the face is copied first; once
 * faceTimer has reached 40, random draws may then pick a remark, and chain, milestone, game over
 * and pause messages can replace it. Since later messages overwrite g.s.bubble, the tests mostly
 * look at the last one. ScriptedRandom hands out queued numbers in order and falls back to 0.5
 * when none is left, so the number of draws is part of the expected result.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "companion/companion.h"
#include "core/game.h"
#include "support/fake_host.h"
#include "support/recording_canvas.h"
#include "support/scripted_random.h"

namespace {

using Lines = std::vector<std::string>;

// A value that makes Int(r * n) come out as v; 0.5 (the fallback) never picks
// a "one in 10" or "one in 50" remark.
double drawing(int v, int n) { return (v + 0.5) / n; }
// Int(0.5 * 10) is 5 and Int(0.5 * 50) is 25, while a remark needs 0.
constexpr double kMiss = 0.5;
// Comes out as 0 for every n, the result that sets off a remark.
constexpr double kHit = 0.0;

class CompanionUpdate : public ::testing::Test {
 protected:
  FakeHost host;
  ScriptedRandom rnd;
  RecordingCanvas canvas;
  // Must follow the fakes it is built from, since members are initialised in declaration order.
  Game g{host, rnd, canvas};

  void queue(std::initializer_list<double> values) {
    for (double r : values) rnd.push(r);
  }
  // One tick with random remarks possible.
  void remarkTick(std::initializer_list<double> values) {
    // The lowest timer value at which the draws run. Values that the tick does not draw stay
    // queued for the next one.
    g.s.faceTimer = 40;
    queue(values);
    updateCompanion(g);
  }
};

// --- When the random draws happen ---

struct DrawCase {
  // The value before the tick. The gate looks at it before the tick adds one, so 39 draws nothing
  // although it ends at 40.
  int16_t faceTimer;
  int16_t liveCount;
  long draws;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CompanionDraws : public CompanionUpdate, public ::testing::WithParamInterface<DrawCase> {};

// Nothing is queued, so each draw gets 0.5 and misses. The tick therefore stays silent, and the
// draw count alone shows which questions were asked.
TEST_P(CompanionDraws, OnlyAfterFortyQuietTicks) {
  const DrawCase& c = GetParam();
  g.s.faceTimer = c.faceTimer;
  g.s.field.liveCount = c.liveCount;
  updateCompanion(g);
  EXPECT_EQ(rnd.draws(), c.draws);
  EXPECT_EQ(g.s.faceTimer, c.faceTimer + 1);
  EXPECT_TRUE(canvas.boxes.empty());
}

// The cases sit on both sides of two borders: timer 39 against 40, and 24 pieces, which still
// allow cheer and affection, against 25, which bring the worry.
INSTANTIATE_TEST_SUITE_P(CompanionGate, CompanionDraws,
                         ::testing::Values(DrawCase{0, 0, 0}, DrawCase{39, 10, 0}, DrawCase{39, 30, 0},
                                           // date, cheer and affection
                                           DrawCase{40, 0, 3}, DrawCase{40, 24, 3},
                                           // date and worry
                                           DrawCase{40, 25, 2}, DrawCase{300, 51, 2}),
                         [](const ::testing::TestParamInfo<DrawCase>& c) {
                           // GoogleTest needs names that are unique and made of letters and
                           // digits, such as FaceTimer40Pieces25.
                           return "FaceTimer" + std::to_string(c.param.faceTimer) + "Pieces" +
                                  std::to_string(c.param.liveCount);
                         });

// --- Which random remark ---

struct RemarkCase {
  int16_t liveCount;
  int16_t loveTalk;
  // Drawn in the order date, cheer or worry, affection; a hit is followed at once by the draw for
  // its variant.
  std::vector<double> values;
  int16_t face;
  Lines lines;
  // Includes draws answered by the fallback after the queued values have run out, so it can exceed
  // the size of values.
  long draws;
};

class CompanionRemarks : public CompanionUpdate, public ::testing::WithParamInterface<RemarkCase> {};

// A spoken remark puts the timer back to 0, which starts another forty quiet ticks. The affection
// stage selects the wording but is not advanced by a remark.
TEST_P(CompanionRemarks, PickTheDrawnVariant) {
  const RemarkCase& c = GetParam();
  g.s.field.liveCount = c.liveCount;
  g.s.loveTalk = c.loveTalk;
  g.s.faceTimer = 40;
  for (double r : c.values) rnd.push(r);
  updateCompanion(g);
  EXPECT_EQ(g.s.bubble, c.lines);
  EXPECT_EQ(g.s.face, c.face);
  EXPECT_EQ(g.s.faceTimer, 0);
  EXPECT_EQ(rnd.draws(), c.draws);
  EXPECT_EQ(g.s.loveTalk, c.loveTalk);
}

// 24 is the highest count that still cheers. The four draws are the date miss, the cheer hit, the
// variant and an affection draw that takes the fallback. For v = 3 the variant value is 3.5 / 5 =
// 0.7, and Int(0.7 * 5) gives 3 again.
RemarkCase cheer(int v, Lines lines) { return {24, 0, {kMiss, kHit, drawing(v, 5)}, 1, lines, 4}; }
// 25 is the lowest count that worries. There is no affection draw after it, hence three draws
// instead of four.
RemarkCase worry(int v, Lines lines) { return {25, 0, {kMiss, kHit, drawing(v, 5)}, 6, lines, 3}; }
// Date and cheer both have to miss first, so the hit is the third value and the variant the
// fourth.
RemarkCase affection(int16_t loveTalk, int v, Lines lines) {
  return {0, loveTalk, {kMiss, kMiss, kHit, drawing(v, 5)}, 0, lines, 4};
}

INSTANTIATE_TEST_SUITE_P(CompanionCheers, CompanionRemarks,
                         ::testing::Values(cheer(0, {"れっぽら！", " れっぽら！", "  ポルタン！"}),
                                           cheer(1, {"フレ！フレ！", "ポルタン！"}),
                                           cheer(2, {"ポルタン！", "それ！ ポルタン！"}),
                                           cheer(3, {"ポルタン！", "いつもありがと！"}),
                                           cheer(4, {"ガンバ！", " ガンバ！"})));

INSTANTIATE_TEST_SUITE_P(CompanionWorries, CompanionRemarks,
                         ::testing::Values(worry(0, {"ポルタン！", "がんばって～！"}),
                                           worry(1, {"どんまい！", "どんまい！"}),
                                           worry(2, {"ポルタン", "大丈夫？"}),
                                           worry(3, {"負けるな！", "負けるな！"}),
                                           worry(4, {"だめ！だめ～！", ""})));

// The first argument is the loveTalk stage, the second the variant drawn. The stage 5 cases expect
// the same lines as their stage 4 counterparts.
INSTANTIATE_TEST_SUITE_P(
    CompanionAffection, CompanionRemarks,
    ::testing::Values(
        affection(0, 0, {"ポルタン！", "ガンバ！"}), affection(0, 1, {"はりきって", "いこう！"}),
        affection(0, 2, {"くぬのこと", "好き？"}), affection(0, 3, {"くぬ", "応援するね"}),
        affection(0, 4, {"くぬ あのね", ""}),
        affection(1, 0, {"くぬ", "たのしい！"}), affection(1, 1, {"ポルタン", "そこそこ！"}),
        affection(1, 2, {"くぬのこと", "好き？"}), affection(1, 3, {"くぬね", " くぬね"}),
        affection(1, 4, {"くぬ あのね", ""}),
        affection(2, 0, {"くぬ", "たのしい！"}), affection(2, 1, {"ポルタン", "そこそこ！"}),
        affection(2, 2, {"くぬのこと", "好き？"}), affection(2, 3, {"ポルタン", "ガッツでね"}),
        affection(2, 4, {"くぬ あのね", ""}),
        affection(3, 0, {"くぬ", "しあわせ！"}), affection(3, 1, {"ポルタン", "いい調子！"}),
        affection(3, 2, {"くぬのこと", "好き？"}), affection(3, 3, {"くぬ", "うれしい！"}),
        affection(3, 4, {"くぬ あのね", ""}),
        affection(4, 0, {"くぬ", "しあわせ"}), affection(4, 1, {"ポルタン", "大好き！"}),
        affection(4, 2, {"くぬのこと", "好き？"}), affection(4, 3, {"くぬ", "うれしいよ"}),
        affection(4, 4, {"れっぽら", "ポルタン"}),
        affection(5, 0, {"くぬ", "しあわせ"}), affection(5, 1, {"ポルタン", "大好き！"}),
        affection(5, 3, {"くぬ", "うれしいよ"}), affection(5, 4, {"れっぽら", "ポルタン"})));

// The first case takes five draws: date, cheer, cheer variant, affection, affection variant. In
// the second the last kHit is never drawn, because 30 pieces end the draws after the worry's
// variant.
INSTANTIATE_TEST_SUITE_P(
    CompanionSeveral, CompanionRemarks,
    ::testing::Values(
        // The affection remark comes after the cheer and replaces it.
        RemarkCase{0, 0, {kMiss, kHit, drawing(0, 5), kHit, drawing(1, 5)}, 0, {"はりきって", "いこう！"}, 5},
        // A crowded well draws the worry where the cheer would be.
        RemarkCase{30, 0, {kMiss, kHit, drawing(0, 5), kHit}, 6, {"ポルタン！", "がんばって～！"}, 3}));

// The third value would set off an affection remark if it were drawn; two draws and no box show
// that it was not.
TEST_F(CompanionUpdate, CrowdedWellHasNoAffectionDraw) {
  g.s.field.liveCount = 25;
  remarkTick({kMiss, kMiss, kHit});
  EXPECT_TRUE(canvas.boxes.empty());
  EXPECT_EQ(rnd.draws(), 2);
}

// --- Face copy and text style ---

TEST_F(CompanionUpdate, CopiesTheFaceBeforeAnyMessageChangesIt) {
  g.s.face = 3;
  // Deliberately unlike the size 8 and colour 0x808080 expected below, so a message that kept the
  // previous style would be noticed.
  canvas.setFontSize(14);
  canvas.setTextColour(0xFFFFFF);
  remarkTick({kMiss, kHit, drawing(1, 5)});

  ASSERT_EQ(canvas.blits.size(), 1u);
  EXPECT_EQ(canvas.blits[0].source, facePicture(3));
  EXPECT_EQ(canvas.blits[0].x, 168);
  EXPECT_EQ(canvas.blits[0].y, 12);
  EXPECT_EQ(canvas.blits[0].op, RasterOp::SrcCopy);
  ASSERT_EQ(canvas.texts.size(), 2u);
  for (const auto& t : canvas.texts) {
    EXPECT_EQ(t.size, 8);
    EXPECT_EQ(t.colour, 0x808080u);
  }

  canvas.reset();
  // The cheer has put the timer back to 0, so this tick draws nothing at random and simply shows
  // the face 1 that the cheer chose.
  updateCompanion(g);
  ASSERT_EQ(canvas.blits.size(), 1u);
  EXPECT_EQ(canvas.blits[0].source, facePicture(1));
}

// --- Chains ---

struct ChainCase {
  int16_t chain;
  int16_t face;
  Lines lines;
};

class CompanionChain : public CompanionUpdate, public ::testing::WithParamInterface<ChainCase> {};

// A chain message leaves the timer at 40, not at 0 as a random remark does, so the draws are open
// again on the very next tick.
TEST_P(CompanionChain, ShowsTheChainMessageOnEveryTick) {
  const ChainCase& c = GetParam();
  g.s.chain = c.chain;
  for (int tick = 0; tick < 3; ++tick) {
    SCOPED_TRACE(tick);
    // Cleared so that lines kept from the tick before cannot pass for a new message.
    g.s.bubble.clear();
    updateCompanion(g);
    EXPECT_EQ(g.s.bubble, c.lines);
    EXPECT_EQ(g.s.face, c.face);
    EXPECT_EQ(g.s.faceTimer, 40);
  }
  // The first tick is quiet; from the second on, the random draws run.
  EXPECT_EQ(rnd.draws(), 6);
}

INSTANTIATE_TEST_SUITE_P(CompanionOneToSeven, CompanionChain,
                         ::testing::Values(ChainCase{1, 2, {"ガンバ！", ""}}, ChainCase{2, 3, {"すご～い！", ""}},
                                           ChainCase{3, 2, {"やるね！", ""}}, ChainCase{4, 4, {"ポルタン", " すてき！"}},
                                           ChainCase{5, 3, {"ポルタン", "最高！"}}, ChainCase{6, 4, {"くぬ", "かんげき！"}},
                                           ChainCase{7, 4, {"ポルタン", "大好き！"}}),
                         [](const ::testing::TestParamInfo<ChainCase>& c) { return "Chain" + std::to_string(c.param.chain); });

// The cheer alone would leave face 1 and timer 0, so face 3 and timer 40 show that the chain
// message came after it.
TEST_F(CompanionUpdate, ChainMessageReplacesARandomRemark) {
  g.s.chain = 5;
  remarkTick({kMiss, kHit, drawing(0, 5)});
  EXPECT_EQ(g.s.bubble, (Lines{"ポルタン", "最高！"}));
  EXPECT_EQ(g.s.face, 3);
  EXPECT_EQ(g.s.faceTimer, 40);
}

TEST_F(CompanionUpdate, LongChainsSayNothingAndKeepTheBubble) {
  // Seven is the longest chain with a message of its own, so 8 is the first silent one.
  for (int16_t chain : {8, 9, 30}) {
    SCOPED_TRACE(chain);
    g.s.chain = chain;
    // Enough lines and score for every milestone, yet both stages must stay at 0 because a running
    // chain holds them back.
    g.s.cleared = 300;
    g.s.score = 2000;
    canvas.reset();
    remarkTick({kMiss, kHit, drawing(3, 5)});
    EXPECT_EQ(g.s.bubble, (Lines{"ポルタン！", "いつもありがと！"}));
    EXPECT_EQ(g.s.face, 1);
    EXPECT_EQ(g.s.faceTimer, 0);
    // The one box belongs to the cheer, so neither the chain nor a milestone has drawn over it.
    EXPECT_EQ(canvas.boxes.size(), 1u);
    EXPECT_EQ(g.s.levelTalk, 0);
    EXPECT_EQ(g.s.loveTalk, 0);
  }
}

// --- Milestones ---

struct MilestoneCase {
  int16_t cleared, score;
  int16_t levelTalk, loveTalk;  // before
  // A nonzero value in either of these keeps the milestones waiting.
  int16_t busy, chain;
  int16_t levelAfter, loveAfter;
  // Without lines the test expects an untouched face and a timer that merely counts on, and
  // ignores the last two fields.
  std::optional<Lines> lines;  // none: no message
  int16_t face, faceTimer;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case in place of
// raw bytes.
void PrintTo(const MilestoneCase& c, std::ostream* os) {
  *os << "cleared " << c.cleared << " score " << c.score << " stages " << c.levelTalk << "," << c.loveTalk;
}

class CompanionMilestones : public CompanionUpdate, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(CompanionMilestones, FireOncePerStageInOrder) {
  const MilestoneCase& c = GetParam();
  g.s.cleared = c.cleared;
  g.s.score = c.score;
  g.s.levelTalk = c.levelTalk;
  g.s.loveTalk = c.loveTalk;
  g.s.busy = c.busy;
  g.s.chain = c.chain;
  // No milestone message here uses face 6, so finding it afterwards means that none was shown.
  g.s.face = 6;
  // Below 40, so no random draw can mix into the result; a silent tick ends at 11.
  g.s.faceTimer = 10;
  updateCompanion(g);

  EXPECT_EQ(g.s.levelTalk, c.levelAfter);
  EXPECT_EQ(g.s.loveTalk, c.loveAfter);
  EXPECT_EQ(rnd.draws(), 0);
  if (!c.lines) {
    EXPECT_TRUE(canvas.boxes.empty());
    EXPECT_EQ(g.s.face, 6);
    EXPECT_EQ(g.s.faceTimer, 11);
    return;
  }
  EXPECT_EQ(g.s.bubble, *c.lines);
  EXPECT_EQ(g.s.face, c.face);
  EXPECT_EQ(g.s.faceTimer, c.faceTimer);
}

const Lines kLevel5 = {"レベル５だよ～！", ""};
const Lines kLevel30 = {"ポルタン！", "レベル３０！３０"};
const Lines kScore200 = {"こんな わたしを", "愛してくれて", "ありがとう"};
const Lines kScore1000 = {"くぬだけでなく", "他のひとも", "大切にしてあげて"};

// Level borders are inclusive: 49 cleared stays silent and 50 fires. levelTalk counts the messages
// already given, so at stage 4 a count of 300 has nothing left to fire.
INSTANTIATE_TEST_SUITE_P(
    CompanionLevel, CompanionMilestones,
    ::testing::Values(MilestoneCase{49, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0},
                      MilestoneCase{50, 0, 0, 0, 0, 0, 1, 0, kLevel5, 2, 0},
                      MilestoneCase{99, 0, 1, 0, 0, 0, 1, 0, {}, 0, 0},
                      MilestoneCase{100, 0, 1, 0, 0, 0, 2, 0, Lines{"ポルタン", "レベル１０クリア"}, 1, 0},
                      MilestoneCase{200, 0, 2, 0, 0, 0, 3, 0, Lines{"レベル２０クリア", "すごーい!"}, 0, 0},
                      MilestoneCase{300, 0, 3, 0, 0, 0, 4, 0, kLevel30, 4, 0},
                      // The stage, not the count, says which message is next.
                      MilestoneCase{300, 0, 4, 0, 0, 0, 4, 0, {}, 0, 0},
                      MilestoneCase{60, 0, 2, 0, 0, 0, 2, 0, {}, 0, 0},
                      // A jump fires every milestone it passes; the last stays.
                      MilestoneCase{100, 0, 0, 0, 0, 0, 2, 0, Lines{"ポルタン", "レベル１０クリア"}, 1, 0},
                      MilestoneCase{350, 0, 0, 0, 0, 0, 4, 0, kLevel30, 4, 0},
                      // Held back while the field settles or a chain runs on.
                      MilestoneCase{50, 0, 0, 0, 1, 0, 0, 0, {}, 0, 0},
                      MilestoneCase{50, 0, 0, 0, 0, 8, 0, 0, {}, 0, 0}));

// Score borders are exclusive, unlike the level ones: 50 stays silent and 51 fires, as do 101,
// 201, 301 and 1001. The messages for 301 and 1001 leave the timer at 6 instead of 0.
INSTANTIATE_TEST_SUITE_P(
    CompanionScore, CompanionMilestones,
    ::testing::Values(MilestoneCase{0, 50, 0, 0, 0, 0, 0, 0, {}, 0, 0},
                      MilestoneCase{0, 51, 0, 0, 0, 0, 0, 1, Lines{"ポルタン", "ありがと"}, 7, 0},
                      MilestoneCase{0, 100, 1, 1, 0, 0, 1, 1, {}, 0, 0},
                      MilestoneCase{0, 101, 0, 1, 0, 0, 0, 2, Lines{"ポルタン", "うれしい！"}, 3, 0},
                      MilestoneCase{0, 201, 0, 2, 0, 0, 0, 3, kScore200, 4, 0},
                      MilestoneCase{0, 301, 0, 3, 0, 0, 0, 4, Lines{"ポルタン", "大好き"}, 7, 6},
                      MilestoneCase{0, 1001, 0, 4, 0, 0, 0, 5, kScore1000, 7, 6},
                      MilestoneCase{0, 1000, 0, 4, 0, 0, 0, 4, {}, 0, 0},
                      MilestoneCase{0, 30000, 0, 5, 0, 0, 0, 5, {}, 0, 0},
                      MilestoneCase{0, 1001, 0, 0, 0, 0, 0, 5, kScore1000, 7, 6},
                      MilestoneCase{0, 51, 0, 0, 1, 0, 0, 0, {}, 0, 0},
                      MilestoneCase{0, 51, 0, 0, 0, 12, 0, 0, {}, 0, 0},
                      // The score message comes after the level message.
                      MilestoneCase{50, 51, 0, 0, 0, 0, 1, 1, Lines{"ポルタン", "ありがと"}, 7, 0}));

TEST_F(CompanionUpdate, ScoreJumpingFrom40To250ThanksHerOnce) {
  g.s.score = 40;
  updateCompanion(g);
  EXPECT_EQ(g.s.loveTalk, 0);
  EXPECT_TRUE(canvas.boxes.empty());

  g.s.score = 250;
  updateCompanion(g);
  EXPECT_EQ(g.s.bubble, kScore200);
  EXPECT_EQ(g.s.face, 4);
  EXPECT_EQ(g.s.loveTalk, 3);
  // 250 passes the borders at 50, 100 and 200, and each message draws its own box; only the last
  // one's lines remain.
  EXPECT_EQ(canvas.boxes.size(), 3u);

  canvas.reset();
  updateCompanion(g);
  EXPECT_TRUE(canvas.boxes.empty());
  EXPECT_EQ(g.s.loveTalk, 3);
}

// One milestone is held back first by a chain, then by busy, and fires on the first tick with
// neither. Waiting does not use it up, as levelTalk moves to 1 only when the message appears.
TEST_F(CompanionUpdate, MilestoneWaitsForTheChainToEnd) {
  g.s.cleared = 50;
  g.s.chain = 2;
  updateCompanion(g);
  EXPECT_EQ(g.s.bubble, (Lines{"すご～い！", ""}));
  EXPECT_EQ(g.s.levelTalk, 0);

  g.s.chain = 0;
  g.s.busy = 1;
  updateCompanion(g);
  EXPECT_EQ(g.s.levelTalk, 0);

  g.s.busy = 0;
  updateCompanion(g);
  EXPECT_EQ(g.s.bubble, kLevel5);
  EXPECT_EQ(g.s.levelTalk, 1);
}

// --- Game over and pause ---

TEST_F(CompanionUpdate, GameOverCriesOverEverythingElse) {
  g.s.mode = kGameOver;
  g.s.face = 5;
  g.s.score = 51;
  g.s.chain = 0;
  for (int tick = 0; tick < 3; ++tick) {
    SCOPED_TRACE(tick);
    // Starting from 0 keeps the random draws closed, and a tick without a message would end at 1.
    g.s.faceTimer = 0;
    canvas.reset();
    updateCompanion(g);
    EXPECT_EQ(canvas.blits.at(0).source, facePicture(5));
    EXPECT_EQ(g.s.bubble, (Lines{"うぇ～ん！", "ポルタ～ン！"}));
    EXPECT_EQ(g.s.face, 5);
    EXPECT_EQ(g.s.faceTimer, 0);
  }
  // The score of 51 still advances its stage, but the crying message replaces its thanks within
  // the same tick.
  EXPECT_EQ(g.s.loveTalk, 1);
  EXPECT_EQ(rnd.draws(), 0);
}

// The pause message leaves the timer at 40, so every later paused tick makes the random draws
// again, and whatever they say is overwritten.
TEST_F(CompanionUpdate, EveryPausedTickEndsWithThePauseMessage) {
  g.s.paused = 1;
  g.s.face = 2;
  const Lines pause = {"ゆっくり休んでね", "ポルタン"};
  // The first tick starts below 40 and draws nothing. The second makes four draws: date, cheer,
  // variant and affection. The others make three that all miss, which gives 10 in total.
  long drawsPerTick[4] = {0, 4, 3, 3};
  for (int tick = 0; tick < 4; ++tick) {
    SCOPED_TRACE(tick);
    long before = rnd.draws();
    // On the second tick a cheer is drawn and replaced at once.
    if (tick == 1) queue({kMiss, kHit, drawing(0, 5)});
    canvas.reset();
    updateCompanion(g);
    EXPECT_EQ(g.s.bubble, pause);
    EXPECT_EQ(g.s.face, 0);
    EXPECT_EQ(g.s.faceTimer, 40);
    EXPECT_EQ(rnd.draws() - before, drawsPerTick[tick]);
    // The face is copied before the pause message sets it to 0, so the first tick still shows face
    // 2.
    EXPECT_EQ(canvas.blits.at(0).source, facePicture(tick == 0 ? 2 : 0));
  }
  EXPECT_EQ(rnd.draws(), 10);
}

}  // namespace
