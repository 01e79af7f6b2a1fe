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

namespace {

namespace fs = std::filesystem;

struct Window : WindowGeometry {
  float w = 5145, h = 5070;
  int16_t st = kWindowNormal;
  float width() const override { return w; }
  void setWidth(float twips) override { w = twips; }
  float height() const override { return h; }
  void setHeight(float twips) override { h = twips; }
  int16_t state() const override { return st; }
  void setState(int16_t state) override { st = state; }
};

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
  Window window;
  (void)loadData(path, first, window);  // a refused file still leaves what was read
  require(!saveData(path, first, window));
  const std::string saved = bytesOf(path);

  // Every value of the second read must come from the file.
  GameState second;
  for (int i = 0; i < kRanks; ++i) {
    second.hiName[i] = "unread";
    second.hiScore[i] = -1;
  }
  Window again;
  again.w = again.h = -1;
  again.st = -1;
  require(!loadData(path, second, again));
  for (int i = 0; i < kRanks; ++i) {
    require(second.hiName[i] == first.hiName[i]);
    require(second.hiScore[i] == first.hiScore[i]);
  }
  require(again.w == window.w && again.h == window.h && again.st == window.st);
  require(!saveData(path, second, again));
  require(bytesOf(path) == saved);
  return 0;
}
