#pragma once
// The constant tables: shape cells, pair patterns and gravity intervals.

#include <cstdint>

struct Field;

void fillShapes(Field& f);
void initPatterns(Field& f);
void initSpeeds(Field& f);

// cleared / 10 rounded to the nearest whole number, halves to the even one.
int16_t speedIndex(int16_t cleared);
