// The data-file reader on any bytes: whatever it reads, saving it and
// reading that again gives the same table and window, and a second save
// writes the same bytes.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/game_state.h"
#include "records/data_file.h"
#include "records/top_ten.h"
#include "records/window_snapshot.h"

namespace {

namespace fs = std::filesystem;

// In memory where the system offers it: every save waits for the disk.
const fs::path& dataFile() {
  static const fs::path path = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string folder = (base / "reppora-fuzz-data-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    static const std::string removed = folder;
    std::atexit([] { fs::remove_all(removed); });
    return fs::path(folder) / kDataFileName;
  }();
  return path;
}

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& path = dataFile();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  GameState first;
  defaultRanking(first);
  WindowSnapshot window;
  window.setWidth(5145);
  window.setHeight(5070);
  (void)loadData(path, first, window);  // a refused file still leaves what was read
  require(!saveData(path, first, window));
  const std::string saved = bytesOf(path);

  // Every value of the second read must come from the file.
  GameState second;
  for (int i = 0; i < kRanks; ++i) {
    second.hiName[i] = "unread";
    second.hiScore[i] = -1;
  }
  WindowSnapshot again;
  again.setWidth(-1);
  again.setHeight(-1);
  again.setState(-1);
  require(!loadData(path, second, again));
  for (int i = 0; i < kRanks; ++i) {
    require(second.hiName[i] == first.hiName[i]);
    require(second.hiScore[i] == first.hiScore[i]);
  }
  require(again.width() == window.width() && again.height() == window.height() && again.state() == window.state());
  require(!saveData(path, second, again));
  require(bytesOf(path) == saved);
  return 0;
}
