#include "platform/sdl_gamepad_library.h"

#include <dlfcn.h>

namespace {

template <typename Function>
bool found(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  return out != nullptr;
}

bool findAll(void* l, GamepadLibrary& t) {
  return found(l, "SDL_SetHint", t.SDL_SetHint) && found(l, "SDL_InitSubSystem", t.SDL_InitSubSystem) &&
         found(l, "SDL_QuitSubSystem", t.SDL_QuitSubSystem) && found(l, "SDL_PumpEvents", t.SDL_PumpEvents) &&
         found(l, "SDL_PeepEvents", t.SDL_PeepEvents) && found(l, "SDL_NumJoysticks", t.SDL_NumJoysticks) &&
         found(l, "SDL_IsGameController", t.SDL_IsGameController) &&
         found(l, "SDL_JoystickGetDeviceInstanceID", t.SDL_JoystickGetDeviceInstanceID) &&
         found(l, "SDL_GameControllerOpen", t.SDL_GameControllerOpen) &&
         found(l, "SDL_GameControllerClose", t.SDL_GameControllerClose) &&
         found(l, "SDL_GameControllerUpdate", t.SDL_GameControllerUpdate) &&
         found(l, "SDL_GameControllerGetButton", t.SDL_GameControllerGetButton) &&
         found(l, "SDL_GameControllerGetAxis", t.SDL_GameControllerGetAxis);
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
  return table;
}
