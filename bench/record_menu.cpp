// How long the 記録 menu keeps the player waiting as it opens: ten replays
// in the replays' folder, read once at start-up off the UI thread as the
// game does, then the menu opened again and again, each opening timed from
// its aboutToShow to its items made. Once with ten replays of 33-minute
// games, once with ten of 5 MB. Prints "NAME<TAB>longest ms" for each, and
// the same with every file parsed at each opening ("NAME parsed"), as the
// menu did before.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/game_state.h"
#include "replays/replay_index.h"
#include "replays/replay_store.h"
#include "menus/qt_record_menu.h"

namespace fs = std::filesystem;

namespace {

// A replay of `bytes` or a little more: key presses and releases every few
// ticks, as a busy player's.
std::string replayText(int score, const std::string& name, long bytes) {
  std::string text = "reppora 2\nstart 10236 26/12/18\ncarry 0 0 0 0 0 0\nswitches 1 1\n";
  text += "entry " + std::to_string(score) + " " + name + "\n";
  text += "1 down space\n3 up space\n";
  long tick = 5;
  const char* keys[] = {"left", "right", "down", "space"};
  for (int i = 0; text.size() < static_cast<size_t>(bytes); ++i, tick += 4) {
    text += std::to_string(tick) + " down " + keys[i % 4] + "\n";
    text += std::to_string(tick + 2) + " up " + keys[i % 4] + "\n";
  }
  return text + std::to_string(tick + 10) + " end\n";
}

double longestOpening(QMenu& menu, int times) {
  double longest = 0;
  for (int i = 0; i < times; ++i) {
    const auto start = std::chrono::steady_clock::now();
    emit menu.aboutToShow();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return longest;
}

void measure(const fs::path& root, const char* name, long bytes) {
  const fs::path folder = root / name / "replays";
  fs::create_directories(folder);
  GameState s;
  for (int rank = 0; rank < kRanks; ++rank) {
    s.hiScore[rank] = static_cast<int16_t>(9000 - 100 * rank);
    s.hiName[rank] = "ぷれいや" + std::to_string(rank);
    std::ofstream(replayPath(folder, rank), std::ios::binary) << replayText(s.hiScore[rank], s.hiName[rank], bytes);
  }
  QMenuBar bar;
  ReplayIndex index(folder);
  index.readAll();
  // Waits for the start-up's reading to be over.
  if (!index.holds(0, s.hiScore[0], s.hiName[0])) {
    std::fprintf(stderr, "record_menu: %s\n", readReplayFile(replayPath(folder, 0)).error.c_str());
    std::exit(1);
  }
  bool parse = false;
  RecordMenu records(bar, nullptr);
  records.entries = [&] {
    std::vector<RecordEntry> list;
    for (int rank = 0; rank < kRanks; ++rank) {
      const bool has = parse ? entryReplay(folder, rank, s).has_value() : index.holds(rank, s.hiScore[rank], s.hiName[rank]);
      list.push_back({QString::fromStdString(s.hiName[rank]), s.hiScore[rank], has});
    }
    return list;
  };
  records.canWatch = [] { return true; };
  QMenu& menu = *bar.actions().front()->menu();
  std::printf("%s\t%.3f\n", name, longestOpening(menu, 20));
  parse = true;
  std::printf("%s parsed\t%.3f\n", name, longestOpening(menu, 5));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s EMPTY_FOLDER\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  // The golden game's replay is 21 KB for 96 s of play.
  measure(argv[1], "33min", 33L * 60 * 21 * 1024 / 96);
  measure(argv[1], "5MB", 5L << 20);
  return 0;
}
