#pragma once
// The text of an INI file as Qt's QSettings reads and writes it: lines
// "[group]" and "key=value", keys and group names with %XX escapes, values
// trimmed, quoted where they hold , ; or = or edge spaces, with C-like
// backslash escapes, a comma outside quotes making a list and a ; outside
// quotes starting a comment. Lines end at LF, with or without a CR before it.
// A key given twice counts with its last value, in whichever block of its
// group it stands.

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The value of group/key as QSettings gives it as a string: nullopt when
// the key is missing or holds no string, "" for a list of several values.
std::optional<std::string> iniValue(std::string_view text, std::string_view group, std::string_view key);
// Every key of the group that holds a string, with its value.
std::map<std::string, std::string> iniGroup(std::string_view text, std::string_view group);

// The text with the keys of group set to the values: a key's last line is
// rewritten when it holds another value, a new key goes after its group's last line, a new group at the
// end. Every other line stays as it was.
std::string withIniValues(std::string_view text, std::string_view group,
                          const std::map<std::string, std::string>& values);

// A value as QSettings writes it.
std::string iniEscaped(std::string_view value);
