/*
 * Empties the board cells only; the pieces and the live list stay as they are.
 */
#include "field/live_list.h"

void clearBoard(Field& f) {
  for (auto& row : f.board) {
    for (auto& cell : row) cell = kEmpty;
  }
}
