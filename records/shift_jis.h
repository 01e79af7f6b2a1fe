#pragma once
// Shift_JIS text, as the data file holds it: glibc's CP932, the Windows
// flavour, so "～" is 0x81 0x60.

#include <iconv.h>

#include <string>
#include <string_view>

// Characters that cannot be converted, either way, become "？".
class ShiftJis {
 public:
  ShiftJis();
  ~ShiftJis();
  ShiftJis(const ShiftJis&) = delete;
  ShiftJis& operator=(const ShiftJis&) = delete;

  // False when the system has no converter for it.
  bool ok() const;
  std::string decode(std::string_view shiftJis) const;  // to UTF-8
  std::string encode(std::string_view utf8) const;      // from UTF-8

 private:
  iconv_t decoder_;
  iconv_t encoder_;
};
