#pragma once
// The words that the demo and replay formats share: key names, whole
// numbers, YY/MM/DD dates, and splitting a line into blank-separated words.

#include <optional>
#include <string_view>

#include "core/host.h"

// "left", "right", "down" or "space".
std::string_view keyName(Key key);
std::optional<Key> parseKey(std::string_view word);

// A whole decimal number that is all of `word`.
std::optional<long> parseNumber(std::string_view word);

// Two digits, a slash, two digits, a slash, two digits.
bool validDate(std::string_view date);

// Splits off the first blank-separated word; `rest` keeps what follows it
// without the one blank after it.
std::string_view nextWord(std::string_view& rest);
