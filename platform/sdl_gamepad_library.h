#pragma once
// SDL's game-controller functions, looked up in SDL's library when the
// gamepad first starts rather than linked with the program, whose first
// window then waits for neither SDL nor the sound, video and input libraries
// that SDL brings. Every SDL call of the gamepad goes through this table.

#include <SDL.h>

#include <optional>

struct GamepadLibrary {
  decltype(&::SDL_SetHint) SDL_SetHint = nullptr;
  decltype(&::SDL_InitSubSystem) SDL_InitSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem = nullptr;
  decltype(&::SDL_PumpEvents) SDL_PumpEvents = nullptr;
  decltype(&::SDL_PeepEvents) SDL_PeepEvents = nullptr;
  decltype(&::SDL_NumJoysticks) SDL_NumJoysticks = nullptr;
  decltype(&::SDL_IsGameController) SDL_IsGameController = nullptr;
  decltype(&::SDL_JoystickGetDeviceInstanceID) SDL_JoystickGetDeviceInstanceID = nullptr;
  decltype(&::SDL_GameControllerOpen) SDL_GameControllerOpen = nullptr;
  decltype(&::SDL_GameControllerClose) SDL_GameControllerClose = nullptr;
  decltype(&::SDL_GameControllerUpdate) SDL_GameControllerUpdate = nullptr;
  decltype(&::SDL_GameControllerGetButton) SDL_GameControllerGetButton = nullptr;
  decltype(&::SDL_GameControllerGetAxis) SDL_GameControllerGetAxis = nullptr;
};

// The table of the library `file`; none when it cannot be loaded or lacks
// one of the functions. The library stays loaded for the life of the process.
std::optional<GamepadLibrary> loadGamepadLibrary(const char* file);
