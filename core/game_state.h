#pragma once
// The game state the main window holds for the life of the process: plain
// fields under their own names, 16-bit where the game counts and bools for
// its flags, all 0 at start-up unless start-up sets them. The rules are
// functions of this state.

#include <cstdint>
#include <string>
#include <vector>

#include "core/field.h"

enum Mode : int16_t { kTitle = 0, kPlay = 1, kGameOver = 2, kRanking = 3 };
enum Phase : int16_t { kSpawn = 0, kControl = 1, kWait = 2 };

inline constexpr int kRanks = 10;

struct GameState {
  // Tick driver and start-up.
  Mode mode = kTitle;       // the screen the tick runs
  int16_t frameCount = 0;   // ticks on the title, game-over and ranking screens; play leaves it alone
  int16_t paused = 0;       // 1 while おやすみ holds play, when a play tick runs only the companion
  int16_t bufW = 0;         // the canvas's width in pixels, the screen's plus 8, set at start-up
  int16_t bufH = 0;         // the canvas's height in pixels, the screen's plus 8, set at start-up

  Field field{};  // the pieces, the live list and the board

  // The controlled pair.
  int16_t phase = 0;          // a Phase: promote the next pair, count down to control, or control
  int16_t pairX = 0;          // the controlled pair's column anchor, 5 at spawn
  int16_t pairY = 0;          // its row anchor, 0 at spawn and one more for each row it falls
  int16_t pairTurn = 0;       // its pose, 0 to 3, one quarter turn clockwise each
  int16_t curPattern = 0;     // the controlled pair's pattern, 0 to 3
  int16_t nextPattern = 0;    // the next pair's pattern, 0 to 3
  int16_t curIds[3] = {0, 0, 0};   // the piece ids of the controlled pair in 0 and 1
  int16_t nextIds[3] = {0, 0, 0};  // the piece ids of the next pair in 0 and 1
  int16_t fallWait = 0;       // ticks to the next gravity test, and the wait phase's countdown
  int16_t fallRate = 0;       // the gravity interval fallWait restarts from, by the cleared pieces
  int16_t lockArmed = 0;      // 1 once a gravity test failed: the next failed one locks the pair
  int16_t moveRepeat = 0;     // key repeat count of left, right and down; carried from game to game
  int16_t turnRepeat = 0;     // key repeat count of the turn key; carried from game to game

  // Settling and clearing. The four flags carry over from one game to the next.
  int16_t cleared = 0;     // pieces removed in this game, 0 to 350; the level shown is a tenth plus 1
  int16_t score = 0;       // points of this game: each removed piece adds its chain plus 1
  int16_t chain = 0;       // removal waves since the controlled pair was last under control
  bool dropping = false;   // a piece fell or landed in the piece pass, or the board was rebuilt
  bool removed = false;    // a piece was removed in this tick's piece pass
  bool matchOn = false;    // the contact pass runs on this tick
  bool busy = false;       // the field is settling or clearing: the next pair's countdown waits

  // Screens and companion.
  int16_t curtainY = 0;    // the game-over curtain's top edge in canvas pixels, 240 at a game's start
  int16_t face = 0;        // the companion's face picture, 0 to 7
  int16_t faceTimer = 0;   // ticks since her last message; above 40 she may say something at random
  int16_t levelTalk = 0;   // how many of the level milestone messages this game has shown, 0 to 4
  int16_t loveTalk = 0;    // how many of the score milestone messages this game has shown, 0 to 5

  // The top ten, index 0 the best, and where a new score enters it.
  std::string hiName[kRanks];   // the names, UTF-8
  int16_t hiScore[kRanks] = {};  // the scores
  int16_t newRank = 0;          // the rank a new top-ten score is entered at

  // The lines of the message last printed in the speech bubble (UTF-8).
  std::vector<std::string> bubble;
};
