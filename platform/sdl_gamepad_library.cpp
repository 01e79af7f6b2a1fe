/*
 * Loads SDL at run time and fills the table of functions through which the gamepad code calls it.
 * The caller gets either a complete table or none, so no entry needs a null check.
 */
#include "platform/sdl_gamepad_library.h"

#include <dlfcn.h>

#include "core/library_symbol.h"

namespace {

// The chain stops at the first missing symbol, leaving later entries null; the caller then
// discards the table.
bool findAll(void* l, GamepadLibrary& t) {
  return foundSymbol(l, "SDL_SetHint", t.SDL_SetHint) && foundSymbol(l, "SDL_InitSubSystem", t.SDL_InitSubSystem) &&
         foundSymbol(l, "SDL_QuitSubSystem", t.SDL_QuitSubSystem) && foundSymbol(l, "SDL_PumpEvents", t.SDL_PumpEvents) &&
         foundSymbol(l, "SDL_PeepEvents", t.SDL_PeepEvents) && foundSymbol(l, "SDL_NumJoysticks", t.SDL_NumJoysticks) &&
         foundSymbol(l, "SDL_IsGameController", t.SDL_IsGameController) &&
         foundSymbol(l, "SDL_JoystickGetDeviceInstanceID", t.SDL_JoystickGetDeviceInstanceID) &&
         foundSymbol(l, "SDL_GameControllerOpen", t.SDL_GameControllerOpen) &&
         foundSymbol(l, "SDL_GameControllerClose", t.SDL_GameControllerClose) &&
         foundSymbol(l, "SDL_GameControllerUpdate", t.SDL_GameControllerUpdate) &&
         foundSymbol(l, "SDL_GameControllerGetButton", t.SDL_GameControllerGetButton) &&
         foundSymbol(l, "SDL_GameControllerGetAxis", t.SDL_GameControllerGetAxis);
}

}  // namespace

std::optional<GamepadLibrary> loadGamepadLibrary(const char* file) {
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  GamepadLibrary table;
  if (!findAll(library, table)) {
    dlclose(library);
    return std::nullopt;
  }
  // The handle is not closed here, since the returned pointers lead into the library and would
  // dangle once it was unloaded.
  return table;
}
