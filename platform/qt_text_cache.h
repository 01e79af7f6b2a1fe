#pragma once
// The texts the canvas has laid out, each with the pixels of its last
// drawing, kept within a number of bytes: once a new text would take the
// cache past it, the texts used longest ago are let go. A text's bytes are
// counted at the most it can hold, its layout and the two copies of its ink
// box, so that drawing it never takes the cache past its bound.

#include <QFont>
#include <QRect>
#include <QRgb>
#include <QStaticText>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

// A text as it was laid out: drawn at the print position, it moves the
// position on by its advance, or down by its line height.
struct LaidText {
  QFont font;
  QStaticText text;
  QRect ink;  // every pixel the text may touch, from the print position
  int advance = 0;
  int lineHeight = 0;
  int characters = 0;
  // Given by the cache, never to two texts: the same number is the same text.
  uint64_t serial = 0;
  // The last drawing: where it was, relative to the print position, and
  // the pixels of that box before and after.
  QRect drawn;
  std::vector<QRgb> before;
  std::vector<QRgb> after;
};

class QtTextCache {
  struct Entry {
    LaidText laid;
    size_t bytes = 0;
    std::list<std::string>::iterator use;
  };

 public:
  // Where a text is kept, for using it again without its key: good while
  // lastSerial() is unchanged, since only an add lets texts go.
  using Place = std::unordered_map<std::string, Entry>::iterator;

  // The texts of one screen (a title, a ranking, a game with its score)
  // take some hundreds of kilobytes counted so; the scores of a long game
  // are what would grow without a bound.
  static constexpr size_t kMostBytes = 1024 * 1024;

  // The text under `key`, now the one used last, or null.
  LaidText* find(const std::string& key, Place* place = nullptr);
  // Makes the text at `place` the one used last.
  void use(Place place) { uses_.splice(uses_.begin(), uses_, place->second.use); }
  // Keeps `laid` under `key`, not yet there, as the one used last.
  LaidText& add(const std::string& key, LaidText laid);
  size_t bytes() const { return bytes_; }
  // The serial of the text added last: unchanged, no text was let go of.
  uint64_t lastSerial() const { return serials_; }

 private:
  static size_t bytesOf(const std::string& key, const LaidText& laid);

  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> uses_;  // the keys, the one used last first
  size_t bytes_ = 0;
  uint64_t serials_ = 0;
};
