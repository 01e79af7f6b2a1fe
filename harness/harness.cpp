/*
 * Handles the files of a run and decides which events are due at a tick. open has to come first:
 * it loads the script, finds the last tick and opens the outputs that were asked for. After that
 * the caller fetches events with eventsBefore and hands over dumps, sounds and recorded input. The
 * first failure is kept in error_, where failure() shows it; later ones do not replace it.
 */
#include "harness/harness.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Far more than any session a person or a soak plays; a file beyond it is
// not a demo.
constexpr off_t kMaxDemoBytes = 256L << 20;

// Describes errno as it stands now, so it has to be called before another library call can change
// it.
std::string systemError() { return std::strerror(errno); }

// Reads a demo file whole; refuses folders, devices and pipes, which are no
// demo and may never end.
std::string readDemoFile(const std::string& path, std::string& text) {
  struct stat st {};
  // The type is checked before the file is opened, since opening a pipe without a writer would
  // block. stat follows symbolic links, so a link to a regular file is accepted.
  if (::stat(path.c_str(), &st) != 0) return "cannot read " + path + ": " + systemError();
  if (!S_ISREG(st.st_mode)) return "cannot read " + path + ": not a regular file";
  if (st.st_size > kMaxDemoBytes) return "cannot read " + path + ": larger than a demo can be";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read " + path + ": " + systemError();
  std::stringstream all;
  all << in.rdbuf();
  // An empty file sets the fail bit of the string stream only, not the bad bit of the input, so it
  // is read as an empty demo.
  if (in.bad()) return "cannot read " + path;
  text = all.str();
  return "";
}

// A null result has two meanings: with error untouched the output was not asked for, with error
// set it could not be opened. An existing file is emptied.
std::FILE* openOutput(const std::string& path, std::string& error) {
  if (path.empty()) return nullptr;
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) error = "cannot write " + path + ": " + systemError();
  return f;
}

void closeFile(std::FILE*& f) {
  if (f) std::fclose(f);
  f = nullptr;
}

}  // namespace

Harness::Harness(Options options) : options_(std::move(options)) {}

// Also closes what open had opened before it failed. The handles have one owner, which is why the
// class cannot be copied.
Harness::~Harness() {
  closeFile(dump_);
  closeFile(soundLog_);
  closeFile(record_);
}

std::string Harness::open() {
  // The demo is read and parsed before any output is opened, so a refused demo leaves existing
  // output files as they were.
  if (playsDemo()) {
    std::string text;
    if (std::string error = readDemoFile(options_.demoFile(), text); !error.empty()) return error;
    DemoParseResult parsed = parseDemo(text);
    if (!parsed.ok()) return options_.demoFile() + ": " + parsed.error;
    script_ = std::move(parsed.script);
    // Ticks never fall, so the last event seen has the highest. With events at 10 and 50 and an
    // end at 60, lastTick_ is 60; events listed after the end do not move it.
    for (const DemoEvent& e : script_.events) {
      lastTick_ = e.tick;
      if (e.kind == DemoEvent::End) {
        endEvent_ = true;
        break;
      }
    }
  }
  std::string error;
  if (!options_.frames.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options_.frames, ec);
    if (ec) return "cannot create " + options_.frames + ": " + ec.message();
    if (!std::filesystem::is_directory(options_.frames)) return "cannot create " + options_.frames + ": not a folder";
  }
  dump_ = openOutput(options_.dump, error);
  if (error.empty()) soundLog_ = openOutput(options_.soundLog, error);
  if (error.empty()) record_ = openOutput(options_.record, error);
  return error;
}

std::vector<DemoEvent> Harness::eventsBefore(long tick) {
  std::vector<DemoEvent> due;
  // Takes late events too, and each one only once: with events at 12, 12 and 15, a call for 12
  // returns two, a second call for 12 returns none.
  while (nextEvent_ < script_.events.size() && script_.events[nextEvent_].tick <= tick) {
    due.push_back(script_.events[nextEvent_++]);
  }
  return due;
}

std::optional<long> Harness::nextEventTick() const {
  if (nextEvent_ >= script_.events.size()) return std::nullopt;
  return script_.events[nextEvent_].tick;
}

// A timed demo without an end event stops after the tick of its last event;
// a real-time demo without one goes on until the window is closed.
bool Harness::finishedAfter(long tick) const {
  if (!playsDemo()) return false;
  // A timedemo without events has lastTick_ 0 and so is finished after its first tick.
  if (endEvent_ || timed()) return tick >= lastTick_;
  return false;
}

bool Harness::wantsDump(long tick) const {
  return dump_ && options_.dumpTicksGiven && options_.dumpTicks.contains(tick);
}

bool Harness::wantsFinalDump() const { return dump_ && !options_.dumpTicksGiven; }

// dump_ is not tested here; call this only when wantsDump or wantsFinalDump has said yes.
void Harness::writeDump(const std::string& dumpLine) {
  std::fputs(dumpLine.c_str(), dump_);
  std::fputc('\n', dump_);
  flush(dump_, options_.dump);
}

// Every line is flushed at once, so that a run that is killed leaves what it
// wrote, and a file that cannot take it is known at once.
void Harness::flush(std::FILE* f, const std::string& path) {
  // ferror stays set after a failed write, so it also catches one that happened before this flush
  // and left nothing to flush.
  if (std::fflush(f) == 0 && !std::ferror(f)) return;
  if (error_.empty()) error_ = "cannot write " + path + ": " + systemError();
}

void Harness::frameNotSaved(const std::string& path) {
  if (error_.empty()) error_ = "cannot write " + path;
}

void Harness::checkAfterTick(long tick, const GameState& s) {
  if (!options_.checkInvariants || !error_.empty()) return;
  std::string broken = invariants_.check(s);
  if (!broken.empty()) error_ = "tick " + std::to_string(tick) + ": broken invariant: " + broken;
}

void Harness::checkMatchAfterTick(long tick, const GameState& left, const GameState& right) {
  for (const GameState* s : {&left, &right}) {
    // Tested again for each well, so that a break in the left one is not followed by a check of
    // the right.
    if (!options_.checkInvariants || !error_.empty()) return;
    std::string broken = matchInvariants_.check(*s);
    if (!broken.empty()) error_ = "tick " + std::to_string(tick) + ": broken invariant: " + broken;
  }
}

void Harness::logMusic(long tick, std::string_view command) {
  if (!soundLog_) return;
  // A string_view need not end in a zero byte, so its length is passed as the precision.
  std::fprintf(soundLog_, "%ld music %.*s\n", tick, static_cast<int>(command.size()), command.data());
  flush(soundLog_, options_.soundLog);
}

void Harness::logEffect(long tick, std::string_view file) {
  if (!soundLog_) return;
  std::fprintf(soundLog_, "%ld effect %.*s\n", tick, static_cast<int>(file.size()), file.data());
  flush(soundLog_, options_.soundLog);
}

std::string Harness::framePath(long tick) const {
  if (options_.frames.empty() || !options_.frameTicks.contains(tick)) return "";
  char name[16];
  // Tick 42 gives "000042.png". The highest demo tick has ten digits, which with ".png" and the
  // final zero makes 15 of the 16 bytes.
  std::snprintf(name, sizeof name, "%06ld.png", tick);
  return options_.frames + "/" + name;
}

void Harness::recordDate(const std::string& date) {
  if (!record_) return;
  std::fprintf(record_, "date %s\n", date.c_str());
  flush(record_, options_.record);
}

void Harness::record(const DemoEvent& event) {
  if (!record_) return;
  std::fprintf(record_, "%s\n", formatDemoEvent(event).c_str());
  flush(record_, options_.record);
}
