#include "records/data_file.h"

#include <fcntl.h>
#include <iconv.h>
#include <locale.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "shell/game_state.h"

namespace fs = std::filesystem;

namespace {

// ---- Shift_JIS ----------------------------------------------------------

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

// glibc's CP932 is the Windows flavour of Shift_JIS, so "～" is 0x81 0x60.
class ShiftJis {
 public:
  ShiftJis() : decoder_(iconv_open("UTF-8", "CP932")), encoder_(iconv_open("CP932", "UTF-8")) {}
  ~ShiftJis() {
    if (valid(decoder_)) iconv_close(decoder_);
    if (valid(encoder_)) iconv_close(encoder_);
  }
  ShiftJis(const ShiftJis&) = delete;
  ShiftJis& operator=(const ShiftJis&) = delete;

  bool ok() const { return valid(decoder_) && valid(encoder_); }
  std::string decode(std::string_view text) const {
    return convert(decoder_, text, kUtf8Replacement, badShiftJisLength);
  }
  std::string encode(std::string_view text) const { return convert(encoder_, text, kShiftJisReplacement, utf8Length); }

 private:
  static bool valid(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }
  iconv_t decoder_;
  iconv_t encoder_;
};

// A name goes on one line: a CR would end it early and shift every later line.
std::string nameLine(const ShiftJis& sjis, std::string_view name) {
  std::string text(name);
  for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at))
    text.replace(at, 1, kUtf8Replacement);
  return sjis.encode(text);
}

// ---- Reading numbers ----------------------------------------------------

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

// Blanks, tabs and line feeds anywhere are skipped; the number at the start
// counts and the rest is ignored; no number reads as 0.
std::optional<DataFileFault> readScore(std::string_view line, int16_t& score) {
  std::string compact;
  for (char c : line)
    if (c != ' ' && c != '\t' && c != '\n') compact += c;
  size_t length = numberLength(compact);
  return toInt16(length == 0 ? 0.0 : toDouble(std::string_view(compact).substr(0, length)), score);
}

// The line without its leading and trailing blanks, if that is exactly one number.
std::optional<std::string_view> strictNumber(std::string_view line) {
  size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view number = line.substr(first, line.find_last_not_of(' ') + 1 - first);
  if (numberLength(number) != number.size()) return std::nullopt;
  return number;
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

// ---- Reading lines ------------------------------------------------------

const char* faultText(DataFileFault fault) {
  switch (fault) {
    case DataFileFault::Open:
      return "cannot open";
    case DataFileFault::Read:
      return "cannot read";
    case DataFileFault::EndsEarly:
      return "the file ends before this line";
    case DataFileFault::NotANumber:
      return "not a number";
    case DataFileFault::OutOfRange:
      return "number out of range";
    case DataFileFault::BadState:
      return "window state is not 0, 1 or 2";
    case DataFileFault::Write:
      return "cannot write";
    case DataFileFault::Encoding:
      return "no Shift_JIS (CP932) converter";
  }
  return "";
}

DataFileError fileError(DataFileFault fault, const fs::path& path) {
  return {fault, 0, path.string() + ": " + faultText(fault) + ": " + std::strerror(errno)};
}

// Lines end at CR, with an LF right after it belonging to the line end; any
// other LF is part of the line. The last line may end at the end of the file.
class LineSource {
 public:
  LineSource(std::FILE* file, const fs::path& path) : file_(file), path_(path) {}

  std::optional<DataFileError> next(std::string& line) {
    ++number_;
    line.clear();
    int c = std::getc(file_);
    for (; c != EOF && c != '\r'; c = std::getc(file_)) line += static_cast<char>(c);
    if (std::ferror(file_)) return error(DataFileFault::Read, std::string(": ") + std::strerror(errno));
    if (c == EOF && line.empty() && std::feof(file_)) return error(DataFileFault::EndsEarly);
    if (c == '\r') {
      c = std::getc(file_);
      if (c != '\n' && c != EOF) std::ungetc(c, file_);
    }
    return std::nullopt;
  }

  DataFileError error(DataFileFault fault, const std::string& detail = "") const {
    return {fault, number_, path_.string() + ", line " + std::to_string(number_) + ": " + faultText(fault) + detail};
  }

 private:
  std::FILE* file_;
  const fs::path& path_;
  int number_ = 0;
};

std::optional<DataFileError> readNames(LineSource& in, const ShiftJis& sjis, GameState& s) {
  std::string line;
  for (std::string& name : s.hiName) {
    if (std::optional<DataFileError> error = in.next(line)) return error;
    name = sjis.decode(line);
  }
  return std::nullopt;
}

std::optional<DataFileError> readScores(LineSource& in, GameState& s) {
  std::string line;
  for (int16_t& score : s.hiScore) {
    if (std::optional<DataFileError> error = in.next(line)) return error;
    if (std::optional<DataFileFault> fault = readScore(line, score)) return in.error(*fault);
  }
  return std::nullopt;
}

std::optional<DataFileError> readWindow(LineSource& in, WindowGeometry& window) {
  std::string line;
  float size = 0;
  int16_t state = 0;
  if (std::optional<DataFileError> error = in.next(line)) return error;
  if (std::optional<DataFileFault> fault = readSize(line, size)) return in.error(*fault);
  window.setWidth(size);
  if (std::optional<DataFileError> error = in.next(line)) return error;
  if (std::optional<DataFileFault> fault = readSize(line, size)) return in.error(*fault);
  window.setHeight(size);
  if (std::optional<DataFileError> error = in.next(line)) return error;
  if (std::optional<DataFileFault> fault = readState(line, state)) return in.error(*fault);
  window.setState(state);
  return std::nullopt;
}

// ---- Writing ------------------------------------------------------------

// One blank before a number that is not negative, one blank after every number.
std::string numberForm(std::string digits) { return (digits.front() == '-' ? "" : " ") + digits + " "; }
std::string numberForm(int value) { return numberForm(std::to_string(value)); }

// The shortest decimal text that reads back as the same single-precision value.
std::string numberForm(float value) {
  if (value == 0) value = 0;  // -0 is written as 0
  char digits[64];
  std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  return numberForm(std::string(digits, result.ptr));
}

std::string fileText(const ShiftJis& sjis, const GameState& s, const WindowGeometry& window) {
  std::string text;
  auto addLine = [&text](const std::string& line) { text += line + "\r\n"; };
  addLine(sjis.encode("順位表"));
  for (const std::string& name : s.hiName) addLine(nameLine(sjis, name));
  for (int16_t score : s.hiScore) addLine(numberForm(score));
  addLine(numberForm(window.width()));
  addLine(numberForm(window.height()));
  addLine(numberForm(window.state()));
  return text;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes the bytes to a temporary file beside path and renames it over path,
// so that the old file stays whole until the new one is complete.
std::optional<DataFileError> replaceFile(const fs::path& path, std::string_view bytes) {
  fs::path temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return fileError(DataFileFault::Write, temp);
  std::optional<DataFileError> error;
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = fileError(DataFileFault::Write, temp);
  if (::close(fd) != 0 && !error) error = fileError(DataFileFault::Write, temp);
  if (!error && std::rename(temp.c_str(), path.c_str()) != 0) error = fileError(DataFileFault::Write, path);
  if (error) ::unlink(temp.c_str());
  return error;
}

DataFileError encodingError() { return {DataFileFault::Encoding, 0, faultText(DataFileFault::Encoding)}; }

}  // namespace

std::optional<DataFileError> loadData(const fs::path& path, GameState& s, WindowGeometry& window) {
  ShiftJis sjis;
  if (!sjis.ok()) return encodingError();
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return fileError(DataFileFault::Open, path);
  LineSource in(file.get(), path);
  std::string header;
  if (std::optional<DataFileError> error = in.next(header)) return error;
  if (std::optional<DataFileError> error = readNames(in, sjis, s)) return error;
  if (std::optional<DataFileError> error = readScores(in, s)) return error;
  return readWindow(in, window);
}

std::optional<DataFileError> saveData(const fs::path& path, const GameState& s, const WindowGeometry& window) {
  ShiftJis sjis;
  if (!sjis.ok()) return encodingError();
  return replaceFile(path, fileText(sjis, s, window));
}
