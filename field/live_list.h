#pragma once
// Operations on the board and the live list (board.cpp, live_list.cpp,
// reset.cpp).

#include <cstdint>

#include "core/field.h"

class FatalBox;

void clearBoard(Field& f);
// True when `count` more pieces fit: free slots and places behind the live
// list's end marker.
bool hasRoomFor(const Field& f, int count);
int16_t newPiece(Field& f, FatalBox& fatalBox, int16_t x, int16_t y, int16_t shape, int16_t color, int16_t turn);
void removePiece(Field& f, FatalBox& fatalBox, int16_t id);
void sortLive(Field& f);
void compactLive(Field& f);
void resetField(Field& f);
