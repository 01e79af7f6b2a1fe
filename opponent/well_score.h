#pragma once
// How good a still well looks for the pairs to come: low and flat, few
// covered holes, a free spawn area.

struct Field;

double wellScore(const Field& well);
