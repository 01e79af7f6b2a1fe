// A new entry's replay and the data file's save, killed after any of their
// writes and again after any write of the next start's clean-up: every rank
// then shows its own entry's game or none, and nothing that had a replay
// loses it. The top ten holds look-alike entries (the same score and name),
// which a replay's own score and name cannot tell apart.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "core/game_state.h"
#include "records/data_file.h"
#include "records/safe_file.h"
#include "replays/replay_insert.h"
#include "replays/replay_store.h"
#include "support/first_window.h"

namespace {

namespace fs = std::filesystem;


// Each game is told by its draws; 0 stands for an entry without a replay.
using Games = std::array<long, kRanks>;

constexpr int kNewRank = 3;
constexpr long kNewGame = 2000;

// Stops the sequence after `limit` steps, as a kill there would.
struct Kill {
  int limit;
  int steps = 0;
  bool struck = false;
  AfterStep hook() {
    return [this] {
      if (++steps < limit) return true;
      struck = true;
      return false;
    };
  }
};

class ReplayInsertKills : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "reppora-insert-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    folder = root / "replays";
  }
  void TearDown() override {
    fs::remove_all(root);
    fs::remove_all(copyPath());
  }
  // The killed state, kept while each clean-up is tried on it.
  fs::path copyPath() const { return root.string() + "-copy"; }

  // Ranks 4 to 7 are the same score and name; rank 9 has no replay.
  void startFrom() {
    const int16_t scores[kRanks] = {900, 800, 700, 500, 500, 500, 500, 400, 300, 200};
    for (int i = 0; i < kRanks; ++i) {
      before.hiScore[i] = scores[i];
      before.hiName[i] = scores[i] == 500 ? "くぬ" : "だよん" + std::to_string(i);
      oldGames[i] = i == 8 ? 0 : 1000 + i;
    }
    ASSERT_FALSE(saveData(dataPath(), before, window));
    fs::create_directories(folder);
    for (int i = 0; i < kRanks; ++i) {
      if (!oldGames[i]) continue;
      ASSERT_TRUE(replaceFile(replayPath(folder, i), formatReplay(game(before, i, oldGames[i])), {}).ok());
    }
    after = before;
    for (int i = kRanks - 1; i > kNewRank; --i) {
      after.hiScore[i] = before.hiScore[i - 1];
      after.hiName[i] = before.hiName[i - 1];
      newGames[i] = oldGames[i - 1];
    }
    for (int i = 0; i < kNewRank; ++i) newGames[i] = oldGames[i];
    after.hiScore[kNewRank] = 500;
    after.hiName[kNewRank] = "くぬ";
    newGames[kNewRank] = kNewGame;
  }

  static Replay game(const GameState& table, int rank, long draws) {
    Replay r;
    r.draws = draws;
    r.date = "26/12/18";
    r.switches = ReplaySwitches{};
    r.score = table.hiScore[rank];
    r.name = table.hiName[rank];
    r.events = {{1, InputChange::Down, Key::Space}};
    r.endTick = 100;
    return r;
  }

  std::string dataPath() const { return (root / kDataFileName).string(); }

  void store(const AfterStep& hook) {
    auto save = [this] { return !saveData(dataPath(), after, window); };
    storeEntryReplay(folder, kNewRank, game(after, kNewRank, kNewGame), after, save, hook);
  }

  // What the next start finds, once its clean-up has run through.
  void expectConsistent(const std::string& when) {
    GameState read;
    ASSERT_FALSE(loadData(dataPath(), read, window)) << when;
    const bool saved = read.hiScore[7] == after.hiScore[7];
    const Games& want = saved ? newGames : oldGames;
    for (int i = 0; i < kRanks; ++i) {
      std::optional<Replay> shown = entryReplay(folder, i, read);
      EXPECT_EQ(shown ? shown->draws : 0, want[i]) << when << ", rank " << i + 1 << (saved ? ", saved" : ", not saved");
    }
    EXPECT_FALSE(fs::exists(pendingInsertPath(folder))) << when;
  }

  void restart(const AfterStep& hook) {
    GameState read;
    ASSERT_FALSE(loadData(dataPath(), read, window));
    EXPECT_EQ(settlePendingInsert(folder, read, hook), "");
  }

  fs::path root;
  fs::path folder;
  FirstWindow window;
  GameState before;
  GameState after;
  Games oldGames{};
  Games newGames{};
};

TEST_F(ReplayInsertKills, EveryRankKeepsItsOwnGameAfterAKillAtAnyStep) {
  int storeSteps = 0;
  for (int first = 1;; ++first) {
    TearDown();
    SetUp();
    startFrom();
    Kill kill{first};
    store(kill.hook());
    if (!kill.struck) {
      storeSteps = first - 1;
      expectConsistent("not killed");
      break;
    }
    for (int second = 1;; ++second) {
      const std::string when = "killed after step " + std::to_string(first) + ", then after " + std::to_string(second);
      const fs::path copy = copyPath();
      fs::copy(root, copy, fs::copy_options::recursive);
      Kill again{second};
      restart(again.hook());
      restart([] { return true; });
      expectConsistent(when);
      fs::remove_all(root);
      fs::rename(copy, root);
      if (!again.struck) break;
    }
    ASSERT_LT(first, 100) << "the store never ends";
  }
  // The note, the data file, the tenth dropped, five moves and the new file.
  EXPECT_EQ(storeSteps, 9);
}

// A save that fails leaves every file as it was, and no note.
TEST_F(ReplayInsertKills, AFailedSaveMovesNothing) {
  startFrom();
  storeEntryReplay(folder, kNewRank, game(after, kNewRank, kNewGame), after, [] { return false; });
  expectConsistent("the save failed");
  for (int i = 0; i < kRanks; ++i) {
    if (!oldGames[i]) continue;
    EXPECT_EQ(readReplayFile(replayPath(folder, i)).replay.draws, oldGames[i]) << i;
  }
}

}  // namespace
