// versus_balance: plays seeded computer-vs-computer matches without a window
// and prints how the strengths fare against each other.
//
//   versus_balance [--matches N] [--first SEED] [--threads N]
//
// Four pairings of N matches each (default 200), seeds SEED to SEED + N - 1
// (default 1), the stronger side on the left in even matches and on the
// right in odd ones: つよい against ふつう, ふつう against よわい, ふつう
// against ふつう, and よわい against a player who presses nothing. For each
// it prints how often the first named side won and the median, 10th and
// 90th percentile and longest length of a match in seconds of game time
// (ticks of 16 ms).

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "duel/match_run.h"

namespace {

constexpr double kSecondsPerTick = 0.016;
// Longer than any match seen; a match still on then counts as no one's win.
constexpr long kTickLimit = 60L * 60 * 1000 / 16;

struct Pairing {
  const char* name;
  Contender first;
  Contender second;
};

struct Figures {
  int firstWins = 0;
  int secondWins = 0;
  int undecided = 0;
  std::vector<double> seconds;
  double sent[2] = {0, 0};
};

Figures play(const Pairing& pairing, long firstSeed, int matches, int threads) {
  std::vector<MatchReport> reports(matches);
  std::atomic<int> next{0};
  auto worker = [&] {
    for (int i = next++; i < matches; i = next++) {
      const bool swap = i % 2 == 1;
      reports[i] = swap ? playMatch(pairing.second, pairing.first, firstSeed + i, kTickLimit)
                        : playMatch(pairing.first, pairing.second, firstSeed + i, kTickLimit);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  Figures f;
  for (int i = 0; i < matches; ++i) {
    const MatchReport& r = reports[i];
    const bool swap = i % 2 == 1;
    const Result firstWin = swap ? Result::RightWins : Result::LeftWins;
    const Result secondWin = swap ? Result::LeftWins : Result::RightWins;
    f.firstWins += r.result == firstWin;
    f.secondWins += r.result == secondWin;
    f.undecided += r.result != firstWin && r.result != secondWin;
    f.seconds.push_back(r.playTicks * kSecondsPerTick);
    f.sent[0] += r.sent[swap ? 1 : 0];
    f.sent[1] += r.sent[swap ? 0 : 1];
  }
  std::sort(f.seconds.begin(), f.seconds.end());
  return f;
}

double at(const std::vector<double>& sorted, double fraction) {
  return sorted[static_cast<size_t>(fraction * (sorted.size() - 1))];
}

bool parse(int argc, char** argv, int& matches, long& first, int& threads) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (value <= 0) return false;
    if (arg == "--matches") matches = static_cast<int>(value);
    else if (arg == "--first") first = value;
    else if (arg == "--threads") threads = static_cast<int>(value);
    else return false;
  }
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  int matches = 200;
  long first = 1;
  int threads = 4;
  if (!parse(argc, argv, matches, first, threads)) {
    std::fputs("usage: versus_balance [--matches N] [--first SEED] [--threads N]\n", stderr);
    return 2;
  }
  const Pairing pairings[] = {
      {"hard vs normal", {Strength::Hard}, {Strength::Normal}},
      {"normal vs easy", {Strength::Normal}, {Strength::Easy}},
      {"normal vs normal", {Strength::Normal}, {Strength::Normal}},
      {"easy vs idle", {Strength::Easy}, {}},
  };
  std::printf("%-18s %6s %6s %6s %8s %8s %8s %8s %9s %9s\n", "pairing", "first", "second", "none", "p10 s",
              "median s", "p90 s", "max s", "sent 1st", "sent 2nd");
  for (const Pairing& p : pairings) {
    const Figures f = play(p, first, matches, threads);
    std::printf("%-18s %5.1f%% %5.1f%% %6d %8.1f %8.1f %8.1f %8.1f %9.1f %9.1f\n", p.name,
                100.0 * f.firstWins / matches, 100.0 * f.secondWins / matches, f.undecided, at(f.seconds, 0.1),
                at(f.seconds, 0.5), at(f.seconds, 0.9), f.seconds.back(), f.sent[0] / matches, f.sent[1] / matches);
    std::fflush(stdout);
  }
  return 0;
}
