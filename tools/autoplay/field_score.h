#pragma once
// How good a settled field looks for the pairs to come: low and flat, few
// covered holes, a free spawn area, and same-coloured pieces close together.

struct GameState;

double fieldScore(const GameState& s);
