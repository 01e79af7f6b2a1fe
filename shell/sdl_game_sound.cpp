/*
 * Logs each music command and effect under the demo's current tick, then passes it to the audio
 * engine.
 */
#include "shell/sdl_game_sound.h"

#include "harness/demo_driver.h"

void GameSound::sendMusicCommand(std::string_view command) {
  harness_.logMusic(demo_.currentTick(), command);
  audio_.command(command);
}

void GameSound::playSoundFile(std::string_view file) {
  harness_.logEffect(demo_.currentTick(), file);
  audio_.playWav(file);
}
