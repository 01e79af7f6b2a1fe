#include "records/shift_jis.h"

#include <cerrno>

namespace {

constexpr std::string_view kUtf8Replacement = "？";
constexpr std::string_view kShiftJisReplacement = "\x81\x48";  // "？"

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Bytes of the Shift_JIS character at the start of text that the decoder
// refused: a well-formed pair without a mapping counts as one character.
size_t badShiftJisLength(std::string_view text) {
  bool pair = text.size() >= 2 && isLeadByte(text[0]) && isTrailByte(text[1]);
  return pair ? 2 : 1;
}

// Bytes of the UTF-8 character at the start of text.
size_t utf8Length(std::string_view text) {
  size_t n = 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Converts with iconv; each character that the target cannot hold (or that
// is malformed) becomes the replacement.
std::string convert(iconv_t cd, std::string_view in, std::string_view replacement,
                    size_t (*badLength)(std::string_view)) {
  std::string out;
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    out += replacement;
    size_t skip = badLength({inPtr, inLeft});
    inPtr += skip;
    inLeft -= skip;
  }
  return out;
}

bool valid(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }

}  // namespace

ShiftJis::ShiftJis() : decoder_(iconv_open("UTF-8", "CP932")), encoder_(iconv_open("CP932", "UTF-8")) {}

ShiftJis::~ShiftJis() {
  if (valid(decoder_)) iconv_close(decoder_);
  if (valid(encoder_)) iconv_close(encoder_);
}

bool ShiftJis::ok() const { return valid(decoder_) && valid(encoder_); }

std::string ShiftJis::decode(std::string_view text) const {
  return convert(decoder_, text, kUtf8Replacement, badShiftJisLength);
}

std::string ShiftJis::encode(std::string_view text) const {
  return convert(encoder_, text, kShiftJisReplacement, utf8Length);
}
