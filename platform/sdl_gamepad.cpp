#include "platform/sdl_gamepad.h"

#include <SDL.h>

namespace {

// "Past half way" on an axis that runs from -32768 to 32767.
constexpr Sint16 kHalfWay = 16384;

int keyIndex(Key key) { return static_cast<int>(key); }

}  // namespace

SdlGamepad::SdlGamepad() = default;

// SDL's controller support starts with the first poll, so that a game that
// never polls (a demo) never touches the devices.
void SdlGamepad::start() {
  started_ = true;
  // SDL would otherwise turn Ctrl+C into a quit event that nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ready_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

SdlGamepad::~SdlGamepad() {
  if (!ready_) return;
  for (auto& entry : pads_) SDL_GameControllerClose(entry.second);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepad::poll() {
  if (!started_) start();
  if (!ready_) return;
  SDL_GameControllerUpdate();
  takeDeviceEvents();
  Held now = readAll();
  for (Key key : {Key::Left, Key::Right, Key::Down, Key::Space}) {
    bool down = now.keys[keyIndex(key)];
    if (down != held_.keys[keyIndex(key)] && onKey) onKey(key, down);
  }
  bool startPressed = now.start && !held_.start;
  bool southPressed = now.south && !held_.south;
  held_ = now;
  if (startPressed && onStart) onStart();
  if (southPressed && onSouth) onSouth();
}

// Only the device events matter here; the rest of SDL's queue (audio
// device changes, the controllers' own button events) is dropped, since the
// buttons are read as states.
void SdlGamepad::takeDeviceEvents() {
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) open(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) close(e.cdevice.which);
  }
}

// A device already open arrives again as an added event at start; it is
// opened once. Joysticks that the database does not know are left alone.
void SdlGamepad::open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (pads_.count(id)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad) pads_[id] = pad;
}

void SdlGamepad::close(int instanceId) {
  auto it = pads_.find(instanceId);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
}

// What all controllers hold together: a key is down while any of them
// holds it.
SdlGamepad::Held SdlGamepad::readAll() const {
  Held h;
  for (const auto& entry : pads_) {
    SDL_GameController* p = entry.second;
    auto button = [p](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(p, b) != 0; };
    Sint16 x = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTX);
    Sint16 y = SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTY);
    h.keys[keyIndex(Key::Left)] |= button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -kHalfWay;
    h.keys[keyIndex(Key::Right)] |= button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > kHalfWay;
    h.keys[keyIndex(Key::Down)] |= button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > kHalfWay;
    h.keys[keyIndex(Key::Space)] |= button(SDL_CONTROLLER_BUTTON_A) || button(SDL_CONTROLLER_BUTTON_B);
    h.start |= button(SDL_CONTROLLER_BUTTON_START);
    h.south |= button(SDL_CONTROLLER_BUTTON_A);
  }
  return h;
}
