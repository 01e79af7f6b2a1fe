#include <utility>

#include "core/game_text.h"
#include "core/host.h"
#include "field/live_list.h"

namespace {
constexpr const char* kWorkError = GameText::tr("ワークエラーです").japanese;
constexpr const char* kSearchError = GameText::tr("サーチエラーです").japanese;
}  // namespace

bool hasRoomFor(const Field& f, int count) {
  int end = 0;
  while (end < kSlots && f.liveList[end] != kEndMarker) ++end;
  int free = 0;
  for (const Piece& p : f.pieces) free += p.state == kFree;
  return free >= count && kSlots - end >= count;
}

int16_t newPiece(Field& f, FatalBox& fatalBox, int16_t x, int16_t y, int16_t shape, int16_t color, int16_t turn) {
  int end = 0;
  while (end < kSlots && f.liveList[end] != kEndMarker) ++end;
  if (end == kSlots) fatalBox.fatal(kWorkError);

  int16_t id = 0;
  while (id < kSlots && f.pieces[id].state != kFree) ++id;
  if (id == kSlots) fatalBox.fatal(kWorkError);

  Piece& p = f.pieces[id];
  p.state = kResting;
  p.shape = shape;
  p.color = color;
  p.turn = turn;
  p.x = x;
  p.y = y;
  f.liveList[end] = id;
  ++f.liveCount;
  return id;
}

void removePiece(Field& f, FatalBox& fatalBox, int16_t id) {
  for (auto& entry : f.liveList) {
    if (entry != id) continue;
    entry = kRemovedEntry;
    f.pieces[id].state = kFree;
    return;
  }
  fatalBox.fatal(kSearchError);
}

// Lowest piece first. The exchange sort never looks past position 48 and can
// reverse pieces of equal height through a third piece; play relies on
// exactly this order.
void sortLive(Field& f) {
  int16_t* list = f.liveList;
  for (int i = 0; list[i] != kEndMarker && i <= 48; ++i) {
    for (int j = i + 1; list[j] != kEndMarker && j <= 48; ++j) {
      if (f.pieces[list[i]].y < f.pieces[list[j]].y) std::swap(list[i], list[j]);
    }
  }
}

// Takes out every -2 entry, keeping the order of the others. The places freed
// at the end become -1; with all 51 entries in use that keeps the last id from
// being listed twice.
void compactLive(Field& f) {
  int16_t* list = f.liveList;
  for (int n = 0; n < kSlots; ++n) {
    while (list[n] == kRemovedEntry) {
      for (int k = n + 1; k < kSlots; ++k) list[k - 1] = list[k];
      list[kSlots - 1] = kEndMarker;
    }
  }
}
