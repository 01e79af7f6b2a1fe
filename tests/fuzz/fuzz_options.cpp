// The command line on any arguments (the input split at NUL bytes): it is
// accepted or refused with a reason, and an accepted one names every path
// absolutely once made so.

#include <cstdint>
#include <string>
#include <vector>

#include "harness/options.h"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
      continue;
    }
    args.back() += static_cast<char>(data[i]);
  }
  OptionsResult parsed = parseOptions(args);
  if (!parsed.ok()) return 0;
  Options& o = parsed.options;
  require(o.demo.empty() || o.timedemo.empty());
  makePathsAbsolute(o, "/start");
  for (const std::string* path : {&o.dir, &o.demo, &o.timedemo, &o.record, &o.dump, &o.soundLog, &o.frames})
    require(path->empty() || path->front() == '/');
  return 0;
}
