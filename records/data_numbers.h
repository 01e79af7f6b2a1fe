#pragma once
// The numbers of the data file: how score, size and state lines are read,
// and the number form they are written in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/data_file.h"

// Blanks, tabs and line feeds anywhere are skipped; the number at the start
// counts, rounded half to even, and the rest is ignored; no number reads 0.
std::optional<DataFileFault> readScore(std::string_view line, int16_t& score);
// Blanks around exactly one decimal number, single precision.
std::optional<DataFileFault> readSize(std::string_view line, float& size);
// Like a size, rounded half to even to 0, 1 or 2.
std::optional<DataFileFault> readState(std::string_view line, int16_t& state);

// One blank before a number that is not negative, one blank after it; a
// fraction only when the value has one.
std::string numberForm(int value);
std::string numberForm(float value);
