#include "records/data_numbers.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

size_t skipDigits(std::string_view text, size_t& i) {
  size_t start = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i - start;
}

bool isSign(std::string_view text, size_t i) { return i < text.size() && (text[i] == '+' || text[i] == '-'); }

// Length of the decimal number at the start of text (optional sign, digits,
// optional point and fraction, optional exponent); 0 when there is none. An
// exponent without digits is not part of the number.
size_t numberLength(std::string_view text) {
  size_t i = isSign(text, 0) ? 1 : 0;
  size_t digits = skipDigits(text, i);
  if (i < text.size() && text[i] == '.') digits += skipDigits(text, ++i);
  if (digits == 0) return 0;
  size_t mantissaEnd = i;
  if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return mantissaEnd;
  ++i;
  if (isSign(text, i)) ++i;
  return skipDigits(text, i) > 0 ? i : mantissaEnd;
}

// The numbers in the file always use a decimal point, whatever the user's locale.
locale_t cLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

// Overflow gives an infinity; underflow gives 0 or a tiny value.
double toDouble(std::string_view number) { return strtod_l(std::string(number).c_str(), nullptr, cLocale()); }
float toSingle(std::string_view number) { return strtof_l(std::string(number).c_str(), nullptr, cLocale()); }

double roundHalfEven(double value) {
  double whole = std::floor(value);
  double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return whole;
}

std::optional<DataFileFault> toInt16(double value, int16_t& result) {
  double whole = roundHalfEven(value);
  if (!(whole >= INT16_MIN && whole <= INT16_MAX)) return DataFileFault::OutOfRange;
  result = static_cast<int16_t>(whole);
  return std::nullopt;
}

// The line without its leading and trailing blanks, if that is exactly one number.
std::optional<std::string_view> strictNumber(std::string_view line) {
  size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view number = line.substr(first, line.find_last_not_of(' ') + 1 - first);
  if (numberLength(number) != number.size()) return std::nullopt;
  return number;
}

std::string numberForm(std::string digits) { return (digits.front() == '-' ? "" : " ") + digits + " "; }
}  // namespace

std::optional<DataFileFault> readScore(std::string_view line, int16_t& score) {
  std::string compact;
  for (char c : line)
    if (c != ' ' && c != '\t' && c != '\n') compact += c;
  size_t length = numberLength(compact);
  return toInt16(length == 0 ? 0.0 : toDouble(std::string_view(compact).substr(0, length)), score);
}

std::optional<DataFileFault> readSize(std::string_view line, float& size) {
  std::optional<std::string_view> number = strictNumber(line);
  if (!number) return DataFileFault::NotANumber;
  float value = toSingle(*number);
  if (std::isinf(value)) return DataFileFault::OutOfRange;
  size = value;
  return std::nullopt;
}

std::optional<DataFileFault> readState(std::string_view line, int16_t& state) {
  std::optional<std::string_view> number = strictNumber(line);
  if (!number) return DataFileFault::NotANumber;
  int16_t value = 0;
  if (std::optional<DataFileFault> fault = toInt16(toDouble(*number), value)) return fault;
  if (value < kWindowNormal || value > kWindowMaximised) return DataFileFault::BadState;
  state = value;
  return std::nullopt;
}

std::string numberForm(int value) { return numberForm(std::to_string(value)); }

// The shortest decimal text that reads back as the same single-precision value.
std::string numberForm(float value) {
  if (value == 0) value = 0;  // -0 is written as 0
  char digits[64];
  std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  return numberForm(std::string(digits, result.ptr));
}

