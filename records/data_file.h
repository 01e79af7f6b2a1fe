#pragma once
// The data file: the top ten and the main window's outer size and state,
// 24 lines of Shift_JIS text with CR LF line ends.
//
//   line 1       header "順位表" (read, not used)
//   lines 2-11   hiName[0..9], each line unchanged
//   lines 12-21  hiScore[0..9]
//   lines 22-23  window width and height in twips (single precision)
//   line 24      window state: 0 normal, 1 minimised, 2 maximised

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct GameState;

// The file's name in the program's directory (UTF-8).
inline constexpr const char* kDataFileName = "ポルタン.dat";

// Far more than 24 lines of any names the game writes; a larger file is
// not the game's, and is refused before it is read.
inline constexpr long kMaxDataFileBytes = 1L << 20;

enum WindowState : int16_t { kWindowNormal = 0, kWindowMinimised = 1, kWindowMaximised = 2 };

// The main window's values that the file carries, in twips. loadData sets
// each one as soon as its line has been read; saveData reads the current ones.
class WindowGeometry {
 public:
  virtual ~WindowGeometry() = default;
  virtual float width() const = 0;
  virtual void setWidth(float twips) = 0;
  virtual float height() const = 0;
  virtual void setHeight(float twips) = 0;
  virtual int16_t state() const = 0;
  virtual void setState(int16_t state) = 0;
};

enum class DataFileFault {
  Open,        // the file cannot be opened
  Read,        // reading failed
  EndsEarly,   // the file has fewer than 24 lines
  NotANumber,  // a width, height or state line is not exactly one number
  OutOfRange,  // a score or state beyond 16 bits, a width or height beyond single precision
  BadState,    // a state other than 0, 1 or 2
  Write,       // the file cannot be written
  Encoding,    // the system has no Shift_JIS converter
};

struct DataFileError {
  DataFileFault fault;
  int line;             // the failing line, 1 to 24; 0 when no line is concerned
  std::string message;  // what failed, in words, for a log
};

// Reads the file into hiName and hiScore and applies width, height and state
// to the window, in file order. It stops at the first error: every value read
// before it stays applied, every later one keeps what it had.
std::optional<DataFileError> loadData(const std::filesystem::path& path, GameState& s, WindowGeometry& window);

// Writes the whole file from the top ten and the window's current values. The
// text goes to a new temporary file beside it that then replaces it, keeping
// the old file's mode (a new file is the player's alone, 0600), so a failed
// write leaves the old file as it was; a leftover temporary file of any kind
// is never in the way. A data file that is a link is saved where it points,
// and stays a link. Only a regular file is ever replaced: a FIFO, device,
// socket or folder at the name or where a link points stays as it is, and
// the save fails. In a folder where no
// temporary file can be made, a file the player can write is written in
// place instead. A file without write permission is never replaced, whoever
// runs the game: that save fails. Characters that Shift_JIS cannot hold are
// written as "？".
std::optional<DataFileError> saveData(const std::filesystem::path& path, const GameState& s,
                                      const WindowGeometry& window);
