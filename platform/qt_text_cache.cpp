#include "platform/qt_text_cache.h"

#include <utility>

namespace {

// What a layout keeps for each character beyond the text itself: its glyph,
// its position and its share of the layout's items.
constexpr size_t kLayoutBytesPerCharacter = 64;

}  // namespace

size_t QtTextCache::bytesOf(const std::string& key, const LaidText& laid) {
  const size_t box = static_cast<size_t>(laid.ink.width()) * static_cast<size_t>(laid.ink.height());
  return 2 * key.size() + sizeof(Entry) + static_cast<size_t>(laid.characters) * kLayoutBytesPerCharacter +
         2 * box * sizeof(QRgb);
}

LaidText* QtTextCache::find(const std::string& key, Place* place) {
  auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  use(found);
  if (place) *place = found;
  return &found->second.laid;
}

LaidText& QtTextCache::add(const std::string& key, LaidText laid) {
  const size_t bytes = bytesOf(key, laid);
  while (!uses_.empty() && bytes_ + bytes > kMostBytes) {
    auto oldest = entries_.find(uses_.back());
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
    uses_.pop_back();
  }
  uses_.push_front(key);
  bytes_ += bytes;
  laid.serial = ++serials_;
  Entry& entry = entries_[key];
  entry = {std::move(laid), bytes, uses_.begin()};
  return entry.laid;
}
