#include "tools/autoplay/session.h"

#include <algorithm>

#include "game/tick.h"
#include "records/top_ten.h"

Session::Session() : game_(host_, rnd_, canvas_) { defaultRanking(game_.s); }

// The game holds references to its host, generator and canvas, so a copy
// builds its own game on its own copies of them.
Session::Session(const Session& other)
    : host_(other.host_),
      input_(other.input_),
      rnd_(other.rnd_),
      game_(host_, rnd_, canvas_),
      tick_(other.tick_),
      maxChain_(other.maxChain_) {
  game_.s = other.game_.s;
}

Session& Session::operator=(const Session& other) {
  if (this == &other) return *this;
  host_ = other.host_;
  input_ = other.input_;
  rnd_ = other.rnd_;
  game_.s = other.game_.s;
  tick_ = other.tick_;
  maxChain_ = other.maxChain_;
  return *this;
}

void Session::apply(const DemoEvent& event) {
  switch (event.kind) {
    case DemoEvent::Down: input_.keys.set(event.key, true); break;
    case DemoEvent::Up: input_.keys.set(event.key, false); break;
    case DemoEvent::Name:
      if (host_.nameEntryVisible()) confirmName(game_, event.text);
      break;
    default: break;
  }
}

void Session::step() {
  ++tick_;
  runTick(game_, input_);
  maxChain_ = std::max(maxChain_, game_.s.chain);
}
