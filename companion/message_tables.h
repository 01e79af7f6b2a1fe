#pragma once
// What the companion says: every message as data, with the face it shows and
// the value it gives `faceTimer`.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/game_text.h"

class Random;

struct Message {
  int16_t face;
  int16_t faceTimer;
  // Up to three lines, each ended by a newline but the last. An empty line
  // leaves no mark, but it is printed: "a\nb\n" prints three lines.
  GameText text;
};

// A date message for a month and a day. A null `day` stands for any
// day without a row of its own. When `draw` is not 0 an extra Int(r * draw)
// picks among the month's rows without a day: the row whose `drawn` matches.
struct DateRow {
  const char* month;
  const char* day;
  int16_t draw;
  int16_t drawn;
  Message message;
};

// A milestone message. It is shown once per game: when the stage counter
// (`levelTalk` or `loveTalk`) equals its index in its table and the count has
// passed the threshold; the stage then moves on by one.
struct Milestone {
  int16_t threshold;
  Message message;
};

extern const std::span<const DateRow> kDateMessages;
extern const Message kCheers[5];
// Affection messages by variant and column: `loveTalk` 0 to 3, then 4 and 5.
extern const Message kAffection[5][5];
extern const Message kWorries[5];
// Chain messages for `chain` 1 to 7.
extern const Message kChainMessages[7];
// Level milestones: `cleared` / 10 at least the threshold.
extern const Milestone kLevelMilestones[4];
// Score milestones: `score` above the threshold.
extern const Milestone kScoreMilestones[5];
extern const Message kGameOverMessage;
extern const Message kPauseMessage;

// The date message for a yy/mm/dd text, or null when characters 4 and 5 are
// no month. Makes the month's extra draw when it has one.
const Message* dateMessage(std::string_view date, Random& rnd);
