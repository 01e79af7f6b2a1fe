// How long each music command keeps its caller, the UI thread, on the
// game's own music: the first OPEN, then cycles of the commands a game sends
// (a restart is "SEEK BGM to start" and "PLAY BGM"; a game over "stop BGM"),
// with the music playing in between. Then the music is stopped until the
// sound output has closed, and played again: how long that first sound
// waits for the output to open ("wake"). Prints one line per command and
// one for the wake: the longest and the median time in milliseconds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "sound/sdl_audio.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s GAME_DIR [CYCLES]\n", argv[0]);
    return 2;
  }
  const int cycles = argc > 2 ? std::stoi(argv[2]) : 20;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio audio(argv[1]);
  std::map<std::string, std::vector<double>> times;
  auto timed = [&](const char* command) {
    auto start = std::chrono::steady_clock::now();
    audio.command(command);
    times[command].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  };
  audio.ready();  // as the game does on its first tick
  std::this_thread::sleep_for(std::chrono::seconds(1));  // start-up of the program
  timed("OPEN れっぽら.mid alias BGM");
  for (int i = 0; i < cycles; ++i) {
    timed("SEEK BGM to start");
    timed("PLAY BGM");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    timed("stop BGM");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    timed("play BGM");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  for (int i = 0; i < std::max(1, cycles / 10); ++i) {
    audio.command("stop BGM");
    while (audio.outputOpen()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // SDL takes a buffer or two to let its audio thread go.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto start = std::chrono::steady_clock::now();
    timed("play BGM");
    while (!audio.outputOpen()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    times["wake"].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  for (auto& [command, t] : times) {
    std::sort(t.begin(), t.end());
    std::printf("%s\t%.3f\t%.3f\n", command.c_str(), t.back(), t[t.size() / 2]);
  }
  return 0;
}
