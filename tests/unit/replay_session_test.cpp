// Recording and watching without a window: a game recorded after another
// one (so that the generator has moved on and the flags carry over) and then
// watched on a game of its own reproduces every tick, and leaves the live
// session as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/test_folder.h"
#include "core/random.h"
#include "game/tick.h"
#include "harness/state_dump.h"
#include "platform/blank_canvas.h"
#include "platform/plain_host.h"
#include "records/top_ten.h"
#include "replays/game_recorder.h"
#include "replays/replay_player.h"
#include "replays/replay_store.h"
#include "support/store_replay.h"
#include "sound/sound.h"

namespace {

// What the rules read of a game's state. Left out: a free slot's fields,
// and a piece's blink count outside its vanishing, which are whatever the
// slot's last piece left and are set afresh before they are read; the pair
// fields on the title tick that starts a game, which still hold the last
// game's pair until the first play tick spawns one; and the top ten, which
// is the live session's.
std::string gameDump(GameState s, long draws, long gameTick) {
  for (Piece& p : s.field.pieces) {
    if (p.state == kFree) p = Piece{kFree, 0, 0, 0, 0, 0, 0};
    if (p.state != kVanishing) p.blink = 0;
  }
  if (gameTick == 1) {
    s.pairX = s.pairY = s.pairTurn = s.curPattern = s.fallWait = s.lockArmed = 0;
    s.curIds[0] = s.curIds[1] = 0;
  }
  for (int i = 0; i < kRanks; ++i) {
    s.hiName[i].clear();
    s.hiScore[i] = 0;
  }
  s.newRank = 0;
  return dumpState(s, 0, draws, {});
}

// A fixed, busy player: sideways runs, drops and turns, two pause clicks.
struct Input {
  bool held[4];
  bool pause;
};
Input inputAt(long t) {
  Input in{};
  in.held[static_cast<int>(Key::Left)] = (t / 40) % 4 == 0;
  in.held[static_cast<int>(Key::Right)] = (t / 40) % 4 == 2;
  in.held[static_cast<int>(Key::Down)] = t % 60 < 8;
  in.held[static_cast<int>(Key::Space)] = t % 25 < 2;
  in.pause = t == 300 || t == 330;
  return in;
}

class LiveSession {
 public:
  PlainHost host;
  LcgRandom rnd;
  BlankCanvas canvas;
  Game g{host, rnd, canvas};
  GameRecorder recorder;
  TickInput input;
  int16_t endScore = -1;

  LiveSession() {
    defaultRanking(g.s);
    host.date = "26/08/15";
  }

  void set(Key k, bool down) { input.keys.set(k, down); }
  void click(GameClick c) { input.clicks.push_back(c); }

  void tick() {
    recorder.beforeTick(g.s, input, rnd.draws(), host.date);
    runTick(g, input);
    input.clicks.clear();
    recorder.afterTick(g.s, {host.bgm, host.sound});
  }

  // From the title, a game played by the input above to its ranking screen;
  // returns the game's dumps, one a tick from the title tick that starts it.
  std::vector<std::string> playGame(long shift) {
    std::vector<std::string> dumps;
    while (g.s.mode != kTitle) tick();
    for (Key k : {Key::Left, Key::Right, Key::Down}) set(k, false);
    set(Key::Space, true);
    for (long t = 1; g.s.mode != kRanking; ++t) {
      if (t > 1) {
        Input in = inputAt(t + shift);
        for (int k = 0; k < 4; ++k) set(static_cast<Key>(k), in.held[k]);
        if (in.pause && g.s.mode == kPlay) click(GameClick::Pause);
      }
      if (host.nameEntry) confirmName(g, "x");
      tick();
      dumps.push_back(gameDump(g.s, rnd.draws(), t));
      if (g.s.mode == kGameOver) endScore = g.s.score;
      if (t > 100000) ADD_FAILURE() << "the game does not end";
    }
    return dumps;
  }
};

TEST(ReplaySession, WatchedGameReproducesEveryTickAndLeavesTheLiveSessionAlone) {
  LiveSession live;
  live.playGame(7);
  std::vector<std::string> played = live.playGame(0);
  const Replay* replay = live.recorder.finished();
  ASSERT_NE(replay, nullptr);
  EXPECT_GT(replay->draws, 0);
  EXPECT_EQ(replay->date, "26/08/15");
  EXPECT_EQ(replay->score, live.endScore);
  EXPECT_GT(replay->score, 0);
  EXPECT_EQ(replay->carried.dropping, 1);  // as every game over leaves it
  int pauses = 0;
  for (const InputChange& e : replay->events) pauses += e.kind == InputChange::Pause;
  EXPECT_EQ(pauses, 2);

  // The copy goes through the file format, as a stored replay does.
  ReplayParseResult parsed = parseReplay(formatReplay(*replay));
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  live.tick();
  const std::string liveBefore = dumpState(live.g.s, 0, live.rnd.draws(), {});

  PlainHost window;
  window.date = "26/01/01";
  BlankCanvas canvas;
  ReplayPlayer player(parsed.replay, live.g.s, window, canvas);
  std::vector<std::string> watched;
  while (!player.finished() && watched.size() < played.size() + 10) {
    player.tick({});
    watched.push_back(gameDump(player.state(), player.draws(), static_cast<long>(watched.size()) + 1));
  }
  ASSERT_EQ(watched.size(), played.size());
  for (size_t t = 0; t < played.size(); ++t) ASSERT_EQ(watched[t], played[t]) << "game tick " << t + 1;
  EXPECT_FALSE(window.nameEntry);
  EXPECT_EQ(dumpState(live.g.s, 0, live.rnd.draws(), {}), liveBefore);
}

// The recorder sees the keys as the game polls them: a change counts for
// the tick before which it happened, the start is always 1 down space.
TEST(ReplaySession, RecordsKeyChangesByGameTick) {
  LiveSession live;
  live.set(Key::Left, true);
  live.set(Key::Space, true);
  live.tick();  // title tick: the game starts with left already held
  live.set(Key::Space, false);
  live.tick();
  live.tick();
  live.set(Key::Left, false);
  live.set(Key::Down, true);
  live.tick();
  live.click(GameClick::Pause);
  live.tick();
  // A game over ends the record; the pieces are put at the top to force it.
  live.g.s.mode = kPlay;
  ASSERT_EQ(live.recorder.finished(), nullptr);
  while (live.g.s.mode == kPlay) {
    if (live.g.s.paused) live.click(GameClick::Pause);
    live.tick();
  }
  const Replay* r = live.recorder.finished();
  ASSERT_NE(r, nullptr);
  ASSERT_GE(r->events.size(), 6u);
  std::string text = formatReplay(*r);
  EXPECT_NE(text.find("1 down space\n1 down left\n2 up space\n4 up left\n4 down down\n5 menu pause\n6 menu pause\n"),
            std::string::npos)
      << text;
  EXPECT_GT(r->endTick, 6);
}

// The switches as the title tick that started the game left them, its own
// clicks applied, and each click on them during the game, by the tick it
// counts for; a click on the title tick is no event of the game.
TEST(ReplaySession, RecordsTheSwitchesAtTheStartAndTheirClicks) {
  LiveSession live;
  live.host.sound = false;
  live.click(GameClick::Bgm);  // on the title tick that starts the game: only the state counts
  live.set(Key::Space, true);
  live.tick();
  live.set(Key::Space, false);
  live.click(GameClick::Sound);
  live.tick();
  live.tick();
  live.click(GameClick::Bgm);
  while (live.g.s.mode == kPlay) live.tick();
  const Replay* r = live.recorder.finished();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->switches.has_value());
  EXPECT_FALSE(r->switches->bgm);
  EXPECT_FALSE(r->switches->sound);
  std::string text = formatReplay(*r);
  EXPECT_TRUE(text.starts_with("reppora 2\n")) << text;
  EXPECT_NE(text.find("\nswitches 0 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n1 down space\n2 menu sound\n2 up space\n4 menu bgm\n"), std::string::npos) << text.substr(0, 300);
}

// A window that keeps what it plays.
struct ListeningHost : PlainHost {
  std::vector<std::string> heard;
  void sendMusicCommand(std::string_view command) override { heard.emplace_back(command); }
  void playSoundFile(std::string_view file) override { heard.emplace_back(file); }
};

// A replay with switches plays with them whatever the window's are, shows
// them on the window meanwhile and applies its clicks; one without plays
// with the window's.
TEST(ReplaySession, AReplayPlaysWithItsOwnSwitches) {
  LiveSession live;
  live.playGame(0);
  Replay recorded = *live.recorder.finished();
  recorded.switches = ReplaySwitches{false, true};
  recorded.events.push_back({recorded.endTick - 300, InputChange::Bgm, Key::Space});
  recorded.events.push_back({recorded.endTick - 200, InputChange::Sound, Key::Space});
  std::stable_sort(recorded.events.begin(), recorded.events.end(),
                   [](const InputChange& a, const InputChange& b) { return a.tick < b.tick; });

  auto watch = [&](const Replay& replay, bool bgm, bool sound) {
    ListeningHost window;
    window.bgm = bgm;
    window.sound = sound;
    BlankCanvas canvas;
    ReplayPlayer player(replay, live.g.s, window, canvas);
    EXPECT_EQ(window.bgm, replay.switches ? replay.switches->bgm : bgm);
    for (long t = 0; !player.finished() && t < replay.endTick + 1000; ++t) {
      player.tick({});
      if (replay.switches && t == replay.endTick - 250) {
        EXPECT_TRUE(window.bgm && window.sound);
      }
    }
    EXPECT_FALSE(player.diverged());
    return window.heard;
  };
  const std::vector<std::string> own = watch(recorded, false, true);
  EXPECT_FALSE(own.empty());
  for (bool bgm : {false, true})
    for (bool sound : {false, true}) EXPECT_EQ(watch(recorded, bgm, sound), own) << bgm << sound;

  Replay withoutSwitches = recorded;
  withoutSwitches.switches.reset();
  std::erase_if(withoutSwitches.events, [](const InputChange& e) { return !e.isKey() && e.kind != InputChange::Pause; });
  EXPECT_NE(watch(withoutSwitches, true, false), watch(withoutSwitches, true, true));
}

// The store: a new entry moves the replays below it down one, the tenth's
// goes, and a file counts only for the entry it belongs to.
class ReplayStore : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::path(scratch.path()) / "replays";
    defaultRanking(s);
  }
  TestFolder scratch{"reppora-store"};

  Replay entry(int16_t score, std::string name) {
    Replay r;
    r.date = "26/12/18";
    r.score = score;
    r.name = std::move(name);
    r.events = {{1, InputChange::Down, Key::Space}};
    r.endTick = 100 + score;
    return r;
  }
  long endTickAt(int rank) { return readReplayFile(replayPath(folder, rank)).replay.endTick; }

  std::filesystem::path folder;
  GameState s;
};

TEST_F(ReplayStore, NewEntryMovesTheLowerReplaysDownAndDropsTheTenth) {
  for (int rank = 0; rank < kRanks; ++rank) ASSERT_EQ(insertReplay(folder, rank, entry(300 - 20 * rank, "だよん")), "");
  std::filesystem::remove(replayPath(folder, 6));  // an entry without a replay
  ASSERT_EQ(insertReplay(folder, 4, entry(250, "くぬ")), "");
  long want[kRanks] = {400, 380, 360, 340, 350, 320, 300, 0, 260, 240};
  for (int rank = 0; rank < kRanks; ++rank) {
    if (want[rank] == 0) {
      EXPECT_FALSE(std::filesystem::exists(replayPath(folder, rank))) << rank;
    } else {
      EXPECT_EQ(endTickAt(rank), want[rank]) << rank;
    }
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 9);
}

TEST_F(ReplayStore, AFileCountsOnlyForItsOwnSoundEntry) {
  s.hiName[2] = "くぬ";
  s.hiScore[2] = 250;
  ASSERT_EQ(insertReplay(folder, 2, entry(250, "くぬ")), "");
  EXPECT_TRUE(entryReplay(folder, 2, s).has_value());
  s.hiScore[2] = 251;
  EXPECT_FALSE(entryReplay(folder, 2, s).has_value()) << "another score";
  s.hiScore[2] = 250;
  s.hiName[2] = "ぬく";
  EXPECT_FALSE(entryReplay(folder, 2, s).has_value()) << "another name";
  // Shift_JIS has no emoji; the data file gives the name back with "？".
  ASSERT_EQ(insertReplay(folder, 3, entry(240, "くぬ😀")), "");
  s.hiName[3] = "くぬ？";
  s.hiScore[3] = 240;
  EXPECT_TRUE(entryReplay(folder, 3, s).has_value());
  std::ofstream(replayPath(folder, 3), std::ios::app) << "garbage\n";
  EXPECT_FALSE(entryReplay(folder, 3, s).has_value()) << "damaged";
  EXPECT_FALSE(entryReplay(folder, 5, s).has_value()) << "missing";
}

}  // namespace
