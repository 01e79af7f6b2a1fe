#pragma once
// How good a still well looks for the pairs to come: low and flat, few
// covered holes, a free spawn area.

struct Field;

struct WellWeights {
  double height = 0.5;  // per filled row of every column
  double hole = 3.0;    // per empty cell under a filled one
  double bump = 1.0;    // per row of difference between neighbouring columns
  double danger = 6.0;  // per square of the rows the spawn columns stand above
  int safeSpawnHeight = 10;
};

double wellScore(const Field& well, const WellWeights& w = {});
// The rows the stack stands over the columns where new pairs enter.
int entryHeight(const Field& well);
