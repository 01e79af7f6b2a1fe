/*
 * Serves the demo, dump, log, frame and record options. open() comes first: it loads the script
 * and opens the output files, and an output left without a path stays a null file. The caller then
 * asks by tick number for due events, dumps and frame paths, while input events, music and effects
 * are written as they are reported.
 */
#include "shell/harness.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::FILE* openOutput(const std::string& path, std::string& error) {
  // An empty path means the output is not wanted; null without an error tells that apart from a
  // failed open.
  if (path.empty()) return nullptr;
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) error = "cannot write " + path;
  return f;
}

void closeFile(std::FILE*& f) {
  if (f) std::fclose(f);
  f = nullptr;
}

}  // namespace

Harness::Harness(Options options) : options_(std::move(options)) {}

Harness::~Harness() {
  closeFile(dump_);
  closeFile(soundLog_);
  closeFile(record_);
}

std::string Harness::open() {
  // The script is read whole before any output is opened, since opening for writing empties a
  // file.
  if (playsDemo()) {
    std::ifstream in(options_.demoFile(), std::ios::binary);
    if (!in) return "cannot read " + options_.demoFile();
    std::stringstream text;
    text << in.rdbuf();
    DemoParseResult parsed = parseDemo(text.str());
    if (!parsed.ok()) return options_.demoFile() + ": " + parsed.error;
    script_ = std::move(parsed.script);
    for (const DemoEvent& e : script_.events) {
      // Ends up as the tick of the End event, or of the last event when there is none.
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
    if (ec) return "cannot create " + options_.frames;
    // Start-up makes the game folder current; the frames go where the
    // player's folder said.
    options_.frames = std::filesystem::absolute(options_.frames, ec).string();
  }
  dump_ = openOutput(options_.dump, error);
  // After a failure the later files stay unopened; the destructor closes those already open.
  if (error.empty()) soundLog_ = openOutput(options_.soundLog, error);
  if (error.empty()) record_ = openOutput(options_.record, error);
  return error;
}

std::vector<DemoEvent> Harness::eventsBefore(long tick) {
  std::vector<DemoEvent> due;
  // The cursor only moves forward, so an event is handed out once; the loop stops at the first
  // later event, so the script must be in tick order.
  while (nextEvent_ < script_.events.size() && script_.events[nextEvent_].tick <= tick) {
    due.push_back(script_.events[nextEvent_++]);
  }
  return due;
}

// A timed demo without an end event stops after the tick of its last event;
// a real-time demo without one goes on until the window is closed.
bool Harness::finishedAfter(long tick) const {
  if (!playsDemo()) return false;
  if (endEvent_ || timed()) return tick >= lastTick_;
  return false;
}

bool Harness::wantsDump(long tick) const {
  return dump_ && options_.dumpTicksGiven && options_.dumpTicks.contains(tick);
}

bool Harness::wantsFinalDump() const { return dump_ && !options_.dumpTicksGiven; }

// Needs an open dump file, which both wants tests check.
void Harness::writeDump(const std::string& dumpLine) {
  std::fputs(dumpLine.c_str(), dump_);
  std::fputc('\n', dump_);
  std::fflush(dump_);
}

void Harness::logMusic(long tick, std::string_view command) {
  if (!soundLog_) return;
  std::fprintf(soundLog_, "%ld music %.*s\n", tick, static_cast<int>(command.size()), command.data());
  std::fflush(soundLog_);
}

void Harness::logEffect(long tick, std::string_view file) {
  if (!soundLog_) return;
  std::fprintf(soundLog_, "%ld effect %.*s\n", tick, static_cast<int>(file.size()), file.data());
  std::fflush(soundLog_);
}

std::string Harness::framePath(long tick) const {
  if (options_.frames.empty() || !options_.frameTicks.contains(tick)) return "";
  // Tick 42 gives 000042.png; the buffer has room for eleven digits.
  char name[16];
  std::snprintf(name, sizeof name, "%06ld.png", tick);
  return options_.frames + "/" + name;
}

void Harness::recordDate(const std::string& date) {
  if (!record_) return;
  std::fprintf(record_, "date %s\n", date.c_str());
  std::fflush(record_);
}

void Harness::record(const DemoEvent& event) {
  if (!record_) return;
  std::fprintf(record_, "%s\n", formatDemoEvent(event).c_str());
  std::fflush(record_);
}
