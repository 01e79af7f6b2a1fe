#pragma once
// What the demo and replay formats share: lines, comments, the words of a
// change of the game's input (its keys and its clicks), whole numbers,
// YY/MM/DD dates, and splitting a line into blank-separated words.

#include <optional>
#include <string_view>

#include <string>

#include "core/tick_input.h"
#include "game/input_track.h"

// "left", "right", "down" or "space".
std::string_view keyName(Key key);
std::optional<Key> parseKey(std::string_view word);

// "pause", "bgm" or "sound": a click of the game's as both formats write it
// after "menu".
std::string_view clickWord(GameClick click);
std::optional<GameClick> parseClick(std::string_view word);

// A change of a game's input as both formats write it after its tick:
// "down left", "up space", "menu pause".
std::string changeWords(const InputChange& change);

// A whole decimal number that is all of `word`.
std::optional<long> parseNumber(std::string_view word);

// Two digits, a slash, two digits, a slash, two digits.
bool validDate(std::string_view date);

// Splits off the first line, without its LF or CR LF; `text` keeps the rest.
std::string_view nextLine(std::string_view& text);

// A line holding nothing but blanks, or a comment starting with "#".
bool isBlankOrComment(std::string_view line);

// Hands every line that is neither blank nor a comment to `take`, which
// returns why it cannot read the line ("" when it can). The first such
// reason comes back as "line N: why", or "" once every line was read.
template <class Take>
std::string readScriptLines(std::string_view text, Take&& take) {
  long lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    std::string_view line = nextLine(text);
    if (isBlankOrComment(line)) continue;
    std::string why = take(line);
    if (!why.empty()) return "line " + std::to_string(lineNo) + ": " + why;
  }
  return "";
}

// Splits off the first blank-separated word; `rest` keeps what follows it
// without the one blank after it.
std::string_view nextWord(std::string_view& rest);
