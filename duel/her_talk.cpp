#include "duel/her_talk.h"

#include "companion/companion.h"
#include "core/canvas.h"
#include "core/game.h"
#include "versus/match.h"

namespace {

// About two seconds: long enough to read two short lines.
constexpr int kLineTicks = 120;
// A well is nearly full once its resting pieces reach this row from the top
// (row 0), and no longer once they are back below the lower row, so that a
// well at the edge is not remarked on every tick.
constexpr int kNearlyFullRow = 5;
constexpr int kRelievedRow = 8;

// The highest row a resting piece of the well fills, the falling pair left
// out; kBoardRows - 1 when there is none.
int topRow(const GameState& s) {
  const Field& f = s.field;
  for (int row = 0; row < kBoardRows - 1; ++row) {
    for (int col = 0; col < kBoardCols - 1; ++col) {
      const int16_t id = f.board[row][col];
      if (id < 0 || id >= kSlots || id == s.curIds[0] || id == s.curIds[1]) continue;
      if (f.pieces[id].state == kResting) return row;
    }
  }
  return kBoardRows - 1;
}

}  // namespace

HerTalk::HerTalk(Game& yours, Game& hers) : yours_(yours), hers_(hers) { say(VersusMoment::Start, 0); }

void HerTalk::afterTick(const Match& match) {
  if (std::optional<VersusMoment> moment = momentOf(match)) {
    say(*moment, chain_);
    return;
  }
  sayAgain();
}

// One moment a tick, the weightiest first: the end, nuisance falling on her,
// a well nearly full, a chain, nuisance sent your way.
std::optional<VersusMoment> HerTalk::momentOf(const Match& match) {
  switch (match.result()) {
    case Result::LeftWins: return VersusMoment::SheLoses;
    case Result::RightWins: return VersusMoment::SheWins;
    case Result::Draw: return VersusMoment::Draw;
    case Result::None: break;
  }
  const int laid = match.laid(Side::Right);
  const int pending = match.pending(Side::Left);
  const bool received = laid > laidOnHer_;
  const bool sent = pending > pendingForYou_;
  laidOnHer_ = laid;
  pendingForYou_ = pending;
  const bool herTrouble = newTrouble(hers_, herWatch_);
  const bool yourTrouble = newTrouble(yours_, yourWatch_);
  const std::optional<int16_t> herWave = newWave(hers_, herWatch_);
  const std::optional<int16_t> yourWave = newWave(yours_, yourWatch_);
  if (received) return VersusMoment::Received;
  if (herTrouble) return VersusMoment::HerTrouble;
  if (yourTrouble) return VersusMoment::YourTrouble;
  chain_ = herWave.value_or(yourWave.value_or(0));
  if (herWave) return VersusMoment::HerChain;
  if (yourWave) return VersusMoment::YourChain;
  if (sent) return VersusMoment::Sent;
  return std::nullopt;
}

// A chain moment is each new wave of it: the chain's length so far.
std::optional<int16_t> HerTalk::newWave(const Game& g, Watch& w) {
  const int16_t now = g.s.chain;
  const bool rose = now > w.chain;
  w.chain = now;
  return rose ? std::optional(now) : std::nullopt;
}

bool HerTalk::newTrouble(const Game& g, Watch& w) {
  const int top = topRow(g.s);
  if (w.trouble) {
    w.trouble = top < kRelievedRow;
    return false;
  }
  w.trouble = top <= kNearlyFullRow;
  return w.trouble;
}

void HerTalk::say(VersusMoment moment, int chain) {
  const Message* m = versusMessage(moment, chain, hers_.rnd);
  if (!m) return;
  line_ = m;
  hold_ = kLineTicks;
  said_ = moment;
  sayAgain();
}

// The face and the bubble as the game's companion draws them, in the
// bubble's own font.
void HerTalk::sayAgain() {
  if (!line_ || hold_ == 0) return;
  --hold_;
  hers_.s.face = line_->face;
  hers_.s.faceTimer = hold_ == 0 ? line_->faceTimer : 0;
  drawFace(hers_);
  hers_.canvas.setFontName(kFontPop);
  setMessageStyle(hers_);
  drawBubble(hers_);
  printMessage(hers_, line_->text);
}
