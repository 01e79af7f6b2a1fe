#include "records/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/game_state.h"
#include "records/data_numbers.h"
#include "records/safe_file.h"
#include "records/shift_jis.h"

namespace fs = std::filesystem;

namespace {

// A name goes on one line: a CR would end it early and shift every later line.
std::string nameLine(const ShiftJis& sjis, std::string_view name) {
  std::string text(name);
  for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at))
    text.replace(at, 1, "？");
  return sjis.encode(text);
}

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

// For a folder the player cannot write in, around a file they can write:
// the file is emptied and written where it stands.
std::optional<DataFileError> writeInPlace(const fs::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fileError(DataFileFault::Write, path);
  std::optional<DataFileError> error;
  if (!writeSynced(fd, bytes)) error = fileError(DataFileFault::Write, path);
  if (::close(fd) != 0 && !error) error = fileError(DataFileFault::Write, path);
  return error;
}

// The file's write bits count for every user: root may write any file, but
// a file made read-only stays as it is.
bool mayWrite(const fs::path& path, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// A data file the player links to is saved where the link points, in the
// target's own folder, and the link stays. A file the player made read-only
// is never replaced: that save fails.
std::optional<DataFileError> writeFile(const fs::path& link, std::string_view bytes) {
  const fs::path path = linkTarget(link);
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  if (exists && !mayWrite(path, st)) {
    errno = EACCES;
    return fileError(DataFileFault::Write, path);
  }
  FileWrite written = replaceFile(path, bytes, fileMode(path));
  if (written.ok()) return std::nullopt;
  const int why = written.createErrno;
  const bool folderRefused = why == EACCES || why == EPERM || why == EROFS;
  if (folderRefused && exists) return writeInPlace(path, bytes);
  return DataFileError{DataFileFault::Write, 0, written.error};
}

DataFileError encodingError() { return {DataFileFault::Encoding, 0, faultText(DataFileFault::Encoding)}; }

}  // namespace

std::optional<DataFileError> loadData(const fs::path& path, GameState& s, WindowGeometry& window) {
  ShiftJis sjis;
  if (!sjis.ok()) return encodingError();
  std::string why;
  const int fd = openRegularFile(path, kMaxDataFileBytes, why);
  if (fd < 0) return DataFileError{DataFileFault::Open, 0, path.string() + ": " + why};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fdopen(fd, "rb"), &std::fclose);
  if (!file) {
    ::close(fd);
    return fileError(DataFileFault::Open, path);
  }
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
  return writeFile(path, fileText(sjis, s, window));
}
