// The demo parser on any text: it never fails other than by refusing with a
// line number, and a script it accepts, written out event by event, parses
// to the same script.

#include <cstdint>
#include <string>
#include <string_view>

#include "harness/demo_script.h"

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

bool sameEvent(const DemoEvent& a, const DemoEvent& b) {
  return a.tick == b.tick && a.kind == b.kind && a.menu == b.menu && a.text == b.text && a.width == b.width && a.height == b.height &&
         (a.kind != DemoEvent::Down && a.kind != DemoEvent::Up ? true : a.key == b.key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  DemoParseResult parsed = parseDemo(text);
  if (!parsed.ok()) {
    require(parsed.error.rfind("line ", 0) == 0);
    return 0;
  }
  std::string written;
  if (parsed.script.date) written += "date " + *parsed.script.date + "\n";
  for (const DemoEvent& e : parsed.script.events) {
    require(e.tick >= 1);
    if (e.kind == DemoEvent::Name) require(e.text.find('\r') == std::string::npos);
    if (e.kind == DemoEvent::Resize) require(e.width >= 1 && e.height >= 1);
    written += formatDemoEvent(e) + "\n";
  }
  DemoParseResult again = parseDemo(written);
  require(again.ok());
  require(again.script.date == parsed.script.date);
  require(again.script.events.size() == parsed.script.events.size());
  for (size_t i = 0; i < parsed.script.events.size(); ++i)
    require(sameEvent(again.script.events[i], parsed.script.events[i]));
  return 0;
}
