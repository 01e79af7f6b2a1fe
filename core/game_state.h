#pragma once
// The game state the main window holds for the life of the process: plain
// 16-bit fields under their own names, all 0 at start-up unless start-up sets
// them. The rules are functions of this state.

#include <cstdint>
#include <string>
#include <vector>

#include "core/field.h"

enum Mode : int16_t { kTitle = 0, kPlay = 1, kGameOver = 2, kRanking = 3 };
enum Phase : int16_t { kSpawn = 0, kControl = 1, kWait = 2 };

inline constexpr int kRanks = 10;

struct GameState {
  // Tick driver and start-up.
  Mode mode = kTitle;  // the screen the tick runs
  int16_t frameCount = 0;
  int16_t paused = 0;
  int16_t bufW = 0;
  int16_t bufH = 0;

  Field field{};

  // The controlled pair.
  int16_t phase = 0;
  int16_t pairX = 0;
  int16_t pairY = 0;
  int16_t pairTurn = 0;
  int16_t curPattern = 0;
  int16_t nextPattern = 0;
  int16_t curIds[3] = {0, 0, 0};
  int16_t nextIds[3] = {0, 0, 0};
  int16_t fallWait = 0;
  int16_t fallRate = 0;
  int16_t lockArmed = 0;
  int16_t moveRepeat = 0;
  int16_t turnRepeat = 0;

  // Settling and clearing.
  int16_t cleared = 0;
  int16_t score = 0;
  int16_t chain = 0;
  bool dropping = false;
  bool removed = false;
  bool matchOn = false;
  bool busy = false;

  // Screens and companion.
  int16_t curtainY = 0;
  int16_t face = 0;
  int16_t faceTimer = 0;
  int16_t levelTalk = 0;
  int16_t loveTalk = 0;

  // The top ten, index 0 the best, and where a new score enters it.
  std::string hiName[kRanks];
  int16_t hiScore[kRanks] = {};
  int16_t newRank = 0;

  // The lines of the message last printed in the speech bubble (UTF-8).
  std::vector<std::string> bubble;
};
