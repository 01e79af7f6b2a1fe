/*
 * Brings the field's lists, board, pair patterns and shapes to their starting state.
 */
#include "field/live_list.h"
#include "field/tables.h"

void resetField(Field& f) {
  for (int id = 0; id < kSlots; ++id) {
    f.liveList[id] = kEndMarker;
    f.pieces[id].state = kFree;
    // No valid shape, so the placement tests and spriteFor find nothing in a free slot.
    f.pieces[id].shape = -1;
  }
  clearBoard(f);
  initPatterns(f);
  fillShapes(f);
}
