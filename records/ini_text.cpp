/*
 * Reads and edits INI text held in memory, without touching a file. linesOf cuts the text into
 * classified lines that remember their offsets. The readers walk these through forEachKey and
 * decode each value with stringValue; withIniValues uses the offsets to copy the text around its
 * changes byte for byte. iniEscaped is the counterpart of the decoding, so a change to the escapes
 * on one side has to be matched on the other.
 */
#include "records/ini_text.h"

#include <cstdint>
#include <vector>

namespace {

enum class LineKind { Other, Group, Key };

// The offsets and value refer to the text given to linesOf, which must outlive the line; only name
// is a copy.
struct Line {
  size_t start = 0;  // where the line begins in the text
  size_t end = 0;    // where its line end (or the text) begins
  size_t next = 0;   // where the next line begins
  LineKind kind = LineKind::Other;
  std::string name;       // the group's or the key's name, unescaped
  std::string_view value; // a key's value as written, trimmed
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    // Escapes reach this point with at most 16 bits, or with an overflow that becomes the
    // replacement character U+FFFD.
    if (code > 0xffff) code = 0xfffd;
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// %XX and %UXXXX, as QSettings escapes the characters of keys and groups.
std::string unescapedName(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // "%41" takes two digits and gives "A", "%U3042" takes four. When a digit is missing or wrong,
    // the "%" is kept as an ordinary character and reading goes on right after it.
    const size_t digits = i + 1 < s.size() && s[i + 1] == 'U' ? 4 : 2;
    const size_t from = digits == 4 ? i + 2 : i + 1;
    uint32_t code = 0;
    bool escaped = s[i] == '%' && from + digits <= s.size();
    for (size_t d = 0; escaped && d < digits; ++d) {
      const int h = hexDigit(s[from + d]);
      escaped = h >= 0;
      code = code * 16 + static_cast<uint32_t>(h);
    }
    if (!escaped) {
      out += s[i];
      continue;
    }
    appendUtf8(out, code);
    i = from + digits - 1;
  }
  return out;
}

std::vector<Line> linesOf(std::string_view text) {
  std::vector<Line> lines;
  for (size_t start = 0; start < text.size();) {
    Line line;
    line.start = start;
    const size_t lf = text.find('\n', start);
    line.next = lf == std::string_view::npos ? text.size() : lf + 1;
    line.end = lf == std::string_view::npos ? text.size() : lf;
    // The CR is left out of end but not of next, so replacing start to end keeps the line's own CR
    // LF or LF.
    if (line.end > start && text[line.end - 1] == '\r') --line.end;
    const std::string_view content = trimmed(text.substr(start, line.end - start));
    const size_t equals = content.find('=');
    if (!content.empty() && content.front() == '[') {
      // For "[General]" close is 8, which leaves the 7 characters between the brackets. Without a
      // closing bracket the rest of the line is the name; text after the last bracket is ignored.
      const size_t close = content.rfind(']');
      line.kind = LineKind::Group;
      line.name = unescapedName(trimmed(content.substr(1, close == 0 || close == std::string_view::npos
                                                              ? std::string_view::npos
                                                              : close - 1)));
    } else if (!content.empty() && content.front() != ';' && content.front() != '#' &&
               equals != std::string_view::npos) {
      line.kind = LineKind::Key;
      line.name = unescapedName(trimmed(content.substr(0, equals)));
      line.value = trimmed(content.substr(equals + 1));
    }
    start = line.next;
    lines.push_back(std::move(line));
  }
  return lines;
}

// One backslash escape at s[i] == '\\'; i is left on its last character.
void unescapeOne(std::string_view s, size_t& i, std::string& out) {
  // A backslash at the very end of the value adds nothing.
  if (++i >= s.size()) return;
  const char c = s[i];
  static constexpr std::string_view kLetters = "abfnrtv";
  static constexpr std::string_view kCodes = "\a\b\f\n\r\t\v";
  if (size_t at = kLetters.find(c); at != std::string_view::npos) {
    out += kCodes[at];
    return;
  }
  const bool hex = c == 'x';
  if (!hex && (c < '0' || c > '7')) {
    out += c;
    return;
  }
  uint32_t code = 0;
  // Hex digits start after the "x", while an octal escape starts with the character already read.
  size_t j = hex ? i + 1 : i;
  for (; j < s.size(); ++j) {
    const int d = hexDigit(s[j]);
    // The number of digits has no limit, so "\x41b" is the one code 0x41b. Stopping once the code
    // is past 0xffff keeps it far below the range of uint32_t.
    if (d < 0 || (!hex && d > 7) || code > 0xffff) break;
    code = code * (hex ? 16 : 8) + static_cast<uint32_t>(d);
  }
  appendUtf8(out, code);
  // The caller's loop steps past this last character. For "\x" without digits i stays on the "x",
  // and the code added is 0.
  i = j - 1;
}

struct Unescaped {
  std::string text;
  bool list = false;  // a comma outside quotes
};

Unescaped unescapedValue(std::string_view s) {
  Unescaped result;
  bool quoted = false;
  size_t solid = 0;  // the text up to its last character that is no unquoted space
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && c == ';') break;
    if (!quoted && c == ',') {
      result.list = true;
    } else if (c == '\\') {
      unescapeOne(s, i, result.text);
    } else {
      result.text += c;
    }
    // Trailing blanks are added to the text but do not move solid, so the final resize cuts them:
    // "a b ; note" gives "a b". Blanks inside quotes and escaped ones such as "\t" do move it and
    // are kept.
    if (quoted || !isSpace(c)) solid = result.text.size();
  }
  result.text.resize(solid);
  return result;
}

// A string value: "@@" stands for a leading "@"; any other "@" form holds
// something else (a byte array, a variant, no value).
std::optional<std::string> stringValue(std::string_view raw) {
  Unescaped value = unescapedValue(raw);
  if (value.list) return std::string();
  const std::string& text = value.text;
  if (text.rfind("@@", 0) == 0) return text.substr(1);
  if (!text.empty() && text.front() == '@') return std::nullopt;
  return text;
}

// Visits the group's keys in file order across all its blocks, duplicates included, so a visitor
// that overwrites ends with the last value. Keys before the first group header are not visited,
// whatever the group.
template <typename Visit>
void forEachKey(std::string_view text, std::string_view group, Visit visit) {
  bool inGroup = false;
  for (const Line& line : linesOf(text)) {
    if (line.kind == LineKind::Group) inGroup = line.name == group;
    if (inGroup && line.kind == LineKind::Key) visit(line);
  }
}

bool needsQuotes(std::string_view value) {
  if (value.find_first_of(";,=") != std::string_view::npos) return true;
  // Only plain spaces need checking at the edges, because iniEscaped writes tabs and the other
  // blanks as backslash escapes, which trimming leaves alone.
  return !value.empty() && (value.front() == ' ' || value.back() == ' ');
}

void appendHex(std::string& out, unsigned char c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  if (c >= 16) out += kDigits[c >> 4];
  out += kDigits[c & 15];
}

}  // namespace

std::optional<std::string> iniValue(std::string_view text, std::string_view group, std::string_view key) {
  std::optional<std::string> found;
  forEachKey(text, group, [&](const Line& line) {
    // A later duplicate that holds no string resets an earlier value to nullopt.
    if (line.name == key) found = stringValue(line.value);
  });
  return found;
}

std::map<std::string, std::string> iniGroup(std::string_view text, std::string_view group) {
  // Values without a string are kept here until the end, so that such a last line hides an earlier
  // string of the same key.
  std::map<std::string, std::optional<std::string>> last;
  forEachKey(text, group, [&](const Line& line) { last[line.name] = stringValue(line.value); });
  std::map<std::string, std::string> values;
  for (auto& [key, value] : last)
    if (value) values[key] = std::move(*value);
  return values;
}

std::string iniEscaped(std::string_view value) {
  std::string out = value.size() && value.front() == '@' ? "@" : "";
  // Set after an escape whose digits could run on into the next character. Byte 1 followed by "a"
  // is written "\x1\x61", as "\x1a" would read back as one code. It stays set after an escaped
  // digit, since the digit after that would run on too.
  bool escapeNextIfDigit = false;
  for (char c : value) {
    const auto u = static_cast<unsigned char>(c);
    static constexpr std::string_view kCodes = std::string_view("\a\b\f\n\r\t\v", 7);
    static constexpr std::string_view kLetters = "abfnrtv";
    if (escapeNextIfDigit && hexDigit(c) >= 0) {
      appendHex(out, u);
      continue;
    }
    escapeNextIfDigit = false;
    if (c == '\0') {
      out += "\\0";
      escapeNextIfDigit = true;
    } else if (size_t at = kCodes.find(c); at != std::string_view::npos) {
      out += '\\';
      out += kLetters[at];
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7f) {
      appendHex(out, u);
      escapeNextIfDigit = true;
    } else {
      out += c;
    }
  }
  return needsQuotes(value) ? '"' + out + '"' : out;
}

std::string withIniValues(std::string_view text, std::string_view group,
                          const std::map<std::string, std::string>& values) {
  // The pointers here and in groupEnd point into lines, which must not change after they are
  // taken.
  std::map<std::string, const Line*> lastLineOf;
  const Line* groupEnd = nullptr;  // the last line of the group's last block
  const std::vector<Line> lines = linesOf(text);
  bool inGroup = false;
  for (const Line& line : lines) {
    if (line.kind == LineKind::Group) inGroup = line.name == group;
    if (!inGroup) continue;
    // Blank lines and comments do not count, so new keys go directly after the block's last key,
    // or after its header when it has none, and ahead of any trailing blank lines.
    if (line.kind != LineKind::Other) groupEnd = &line;
    if (line.kind == LineKind::Key && values.count(line.name)) lastLineOf[line.name] = &line;
  }
  std::string added;
  for (const auto& [key, value] : values)
    if (!lastLineOf.count(key)) added += key + "=" + iniEscaped(value) + "\n";

  std::string out;
  size_t copied = 0;
  auto copyTo = [&](size_t at) {
    out.append(text.substr(copied, at - copied));
    copied = at;
  };
  for (const Line& line : lines) {
    const bool setHere = line.kind == LineKind::Key && lastLineOf.count(line.name) && lastLineOf[line.name] == &line;
    // Decoded values are compared, so a line that spells the same value differently stays as it
    // is. Earlier duplicates are left alone, as readers take the last one.
    if (setHere && stringValue(line.value) != values.at(line.name)) {
      copyTo(line.start);
      out += line.name + "=" + iniEscaped(values.at(line.name));
      // Skips the old key and value but not the line end, which the next copyTo brings along.
      copied = line.end;
    }
    if (&line == groupEnd && !added.empty()) {
      copyTo(line.next);
      // The two are equal only for a last line without a line end; the first new key would
      // otherwise join it.
      if (line.next == line.end) out += '\n';
      out += added;
    }
  }
  copyTo(text.size());
  // Without a groupEnd the new keys have not been placed yet. Adding k=v in group G to the text
  // "x=1" ends that line, leaves a blank one, then writes "[G]" and "k=v".
  if (groupEnd || added.empty()) return out;
  if (!out.empty() && out.back() != '\n') out += '\n';
  if (!out.empty()) out += '\n';
  return out + "[" + std::string(group) + "]\n" + added;
}
