/*
 * Builds the JSON record of one tick as a single string. dumpState passes the fields one after
 * another to a JsonLine, which appends each at once, so the order of the calls is the order of the
 * keys, and moving a call changes the text of every record. Control characters in texts are
 * escaped and no line end is added, so the result stays on one line and the caller has to end it.
 */
#include "harness/state_dump.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "core/game_state.h"

namespace {

// Writer for one object: the constructor opens it, each public method up to finish adds a key with
// its value, and finish closes it. A name used twice is not noticed.
class JsonLine {
 public:
  JsonLine() { out_ += '{'; }

  void number(std::string_view name, long v) {
    key(name);
    out_ += std::to_string(v);
  }
  void boolean(std::string_view name, bool v) {
    key(name);
    out_ += v ? "true" : "false";
  }
  void text(std::string_view name, std::string_view v) {
    key(name);
    quoted(v);
  }
  void numbers(std::string_view name, const int16_t* v, int n) {
    key(name);
    numberList(v, n);
  }
  void texts(std::string_view name, const std::string* v, size_t n) {
    key(name);
    out_ += '[';
    for (size_t i = 0; i < n; ++i) {
      if (i) out_ += ',';
      quoted(v[i]);
    }
    out_ += ']';
  }
  void board(const int16_t (&rows)[kBoardRows][kBoardCols]) {
    key("board");
    out_ += '[';
    for (int r = 0; r < kBoardRows; ++r) {
      if (r) out_ += ',';
      numberList(rows[r], kBoardCols);
    }
    out_ += ']';
  }
  // Writes free slots too, so the position in the array is the piece id that liveList and board
  // refer to.
  void pieces(const Piece (&all)[kSlots]) {
    key("pieces");
    out_ += '[';
    for (int i = 0; i < kSlots; ++i) {
      const Piece& p = all[i];
      if (i) out_ += ',';
      // The fixed text takes 55 characters, which leaves 72 for the seven numbers before snprintf
      // would cut the entry short.
      char buf[128];
      std::snprintf(buf, sizeof buf, "{\"state\":%d,\"shape\":%d,\"turn\":%d,\"color\":%d,\"x\":%d,\"y\":%d,\"blink\":%d}",
                    p.state, p.shape, p.turn, p.color, p.x, p.y, p.blink);
      out_ += buf;
    }
    out_ += ']';
  }
  std::string finish() { return out_ + '}'; }

 private:
  // A length above 1 means something already follows the opening brace, so a comma is due. This
  // relies on the constructor writing exactly one character.
  void key(std::string_view name) {
    if (out_.size() > 1) out_ += ',';
    quoted(name);
    out_ += ':';
  }
  void numberList(const int16_t* v, int n) {
    out_ += '[';
    for (int i = 0; i < n; ++i) {
      if (i) out_ += ',';
      out_ += std::to_string(v[i]);
    }
    out_ += ']';
  }
  // Bytes from 0x80 up are copied unchanged, so UTF-8 text stays UTF-8.
  void quoted(std::string_view v) {
    out_ += '"';
    for (char c : v) {
      // Where char is signed, such a byte would be negative and pass for a control character
      // below.
      unsigned char u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (u < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", u);
        out_ += buf;
      } else {
        out_ += c;
      }
    }
    out_ += '"';
  }

  std::string out_;
};

}  // namespace

std::string dumpState(const GameState& s, long tick, long draws, const WindowView& w) {
  JsonLine j;
  j.number("tick", tick);
  // Each value in this list and the longer one below passes through int16_t, so a wider field
  // added here would be cut to 16 bits. Such values go to number directly, as tick and draws do.
  for (auto [name, v] : std::initializer_list<std::pair<std::string_view, int16_t>>{
           {"mode", s.mode},           {"frameCount", s.frameCount}, {"paused", s.paused},
           {"phase", s.phase},         {"pairX", s.pairX},           {"pairY", s.pairY},
           {"pairTurn", s.pairTurn},   {"curPattern", s.curPattern}, {"nextPattern", s.nextPattern}}) {
    j.number(name, v);
  }
  j.numbers("curIds", s.curIds, 3);
  j.numbers("nextIds", s.nextIds, 3);
  for (auto [name, v] : std::initializer_list<std::pair<std::string_view, int16_t>>{
           {"fallWait", s.fallWait},     {"fallRate", s.fallRate},   {"lockArmed", s.lockArmed},
           {"moveRepeat", s.moveRepeat}, {"turnRepeat", s.turnRepeat}, {"cleared", s.cleared},
           {"score", s.score},           {"chain", s.chain},           {"dropping", s.dropping},
           {"removed", s.removed},       {"matchOn", s.matchOn},       {"busy", s.busy},
           {"curtainY", s.curtainY},     {"face", s.face},             {"faceTimer", s.faceTimer},
           {"levelTalk", s.levelTalk},   {"loveTalk", s.loveTalk},     {"liveCount", s.field.liveCount}}) {
    j.number(name, v);
  }
  j.numbers("liveList", s.field.liveList, kSlots);
  j.board(s.field.board);
  j.pieces(s.field.pieces);
  j.texts("hiName", s.hiName, kRanks);
  j.numbers("hiScore", s.hiScore, kRanks);
  j.number("newRank", s.newRank);
  j.texts("bubble", s.bubble.data(), s.bubble.size());
  j.number("draws", draws);
  j.text("pauseCaption", w.pauseCaption);
  j.boolean("pauseVisible", w.pauseVisible);
  j.boolean("bgmChecked", w.bgmChecked);
  j.boolean("soundChecked", w.soundChecked);
  j.boolean("timer2Enabled", w.timer2Enabled);
  j.boolean("form2Visible", w.form2Visible);
  j.text("label1Caption", w.label1Caption);
  return j.finish();
}
