#pragma once
// What she says in a versus match, where the right-hand well is hers: about
// her own well and about the player's, as messages like the game's own.

#include <cstdint>
#include <span>

#include "companion/message_tables.h"

class Random;

enum class VersusMoment : uint8_t {
  Start,        // the countdown has begun
  HerChain,     // a chain in her well
  YourChain,    // a chain in the player's well
  Sent,         // her clears sent nuisance pieces to the player
  Received,     // nuisance pieces fell into her well
  HerTrouble,   // her well is nearly full
  YourTrouble,  // the player's well is nearly full
  SheWins,
  SheLoses,
  Draw,
};

// The messages for a moment. The chain moments have one for each chain of
// 1 to kVersusChainLines waves; the others are drawn from.
std::span<const Message> versusMessages(VersusMoment moment);
inline constexpr int kVersusChainLines = 5;

// The message for a moment: for a chain the one of its length (longer chains
// say what the longest says), else one drawn with Int(r * n). A chain of 0
// says nothing.
const Message* versusMessage(VersusMoment moment, int chain, Random& rnd);
