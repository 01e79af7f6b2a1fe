#include "platform/sdl_gamepad.h"

#include "platform/sdl_gamepad_library.h"

#include <optional>
#include <utility>

namespace {

// "Past half way" on an axis that runs from -32768 to 32767.
constexpr Sint16 kHalfWay = 16384;

int bit(PadControl control) { return static_cast<int>(control); }

constexpr std::pair<PadControl, SDL_GameControllerButton> kButtons[] = {
    {PadControl::South, SDL_CONTROLLER_BUTTON_A},
    {PadControl::East, SDL_CONTROLLER_BUTTON_B},
    {PadControl::West, SDL_CONTROLLER_BUTTON_X},
    {PadControl::North, SDL_CONTROLLER_BUTTON_Y},
    {PadControl::Back, SDL_CONTROLLER_BUTTON_BACK},
    {PadControl::Start, SDL_CONTROLLER_BUTTON_START},
    {PadControl::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {PadControl::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {PadControl::LeftStick, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {PadControl::RightStick, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
};

constexpr PadControl kRepeating[] = {PadControl::Left,         PadControl::Right,        PadControl::Up,
                                     PadControl::Down,         PadControl::LeftShoulder, PadControl::RightShoulder};

}  // namespace

SdlGamepad::SdlGamepad(const char* library) : libraryFile_(library) {}

// SDL's library is loaded and its controller support started by the first
// poll, so that a game that never polls (a demo) never touches the devices.
void SdlGamepad::start() {
  started_ = true;
  if (std::optional<GamepadLibrary> loaded = loadGamepadLibrary(libraryFile_))
    sdl_ = std::make_unique<const GamepadLibrary>(*loaded);
  if (!sdl_) return;
  // SDL would otherwise turn Ctrl+C into a quit event that nobody reads.
  sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  ready_ = sdl_->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ready_) return;
  for (int i = 0; i < sdl_->SDL_NumJoysticks(); ++i) open(i);
}

SdlGamepad::~SdlGamepad() {
  if (!ready_) return;
  for (auto& entry : pads_) sdl_->SDL_GameControllerClose(entry.second);
  sdl_->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepad::poll() {
  if (!started_) start();
  if (!ready_) return;
  sdl_->SDL_GameControllerUpdate();
  takeDeviceEvents();
  const std::array<Held, 2> now = {read(Player::One), read(Player::Two)};
  const Held all = now[0] | now[1];
  Held pressed = all & ~held_;
  held_ = all;
  for (Player player : {Player::One, Player::Two}) {
    Actions actions = actionsOf(now[index(player)], player);
    report(player, actions, std::exchange(actions_[index(player)], actions));
  }
  for (int i = 0; i < kPadControlCount; ++i)
    if (pressed[i] && onPressed) onPressed(static_cast<PadControl>(i));
  repeat(all);
}

void SdlGamepad::repeat(Held now) {
  for (PadControl c : kRepeating) {
    int& polls = heldPolls_[bit(c)];
    polls = now[bit(c)] ? polls + 1 : 0;
    int sinceDelay = polls - 1 - kRepeatDelay;  // the first poll held is the press
    if (sinceDelay >= 0 && sinceDelay % kRepeatEvery == 0 && onRepeated) onRepeated(c);
  }
}

void SdlGamepad::report(Player player, const Actions& now, const Actions& before) {
  for (Action a : kActions) {
    int i = static_cast<int>(a);
    std::optional<Key> key = gameKey(a);
    if (key && now[i] != before[i] && onKey) onKey(player, *key, now[i]);
  }
  if (now[static_cast<int>(Action::Pause)] && !before[static_cast<int>(Action::Pause)] && onPause) onPause();
}

SdlGamepad::Actions SdlGamepad::actionsOf(Held held, Player player) const {
  Actions out{};
  for (Action a : kActions)
    for (PadControl c : controls_[index(player)].padsOf(a))
      out[static_cast<int>(a)] = out[static_cast<int>(a)] || held[bit(c)];
  return out;
}

// Only the device events matter here; the rest of SDL's queue (audio
// device changes, the controllers' own button events) is dropped, since the
// buttons are read as states.
void SdlGamepad::takeDeviceEvents() {
  sdl_->SDL_PumpEvents();
  SDL_Event e;
  while (sdl_->SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) open(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) close(e.cdevice.which);
  }
}

// A device already open arrives again as an added event at start; it is
// opened once. Joysticks that the database does not know are left alone.
void SdlGamepad::open(int deviceIndex) {
  if (!sdl_->SDL_IsGameController(deviceIndex)) return;
  SDL_JoystickID id = sdl_->SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (pads_.count(id)) return;
  SDL_GameController* pad = sdl_->SDL_GameControllerOpen(deviceIndex);
  if (pad) pads_[id] = pad;
}

void SdlGamepad::close(int instanceId) {
  auto it = pads_.find(instanceId);
  if (it == pads_.end()) return;
  sdl_->SDL_GameControllerClose(it->second);
  pads_.erase(it);
}

// What a player's controllers hold together: a control is down while any of
// them holds it. The controllers are in the order they were opened, as SDL
// counts their instance ids up. A trigger counts past half way, like the
// stick.
SdlGamepad::Held SdlGamepad::read(Player player) const {
  Held h;
  int order = 0;
  for (const auto& entry : pads_) {
    const Player owner = secondIsTwo_ && order++ == 1 ? Player::Two : Player::One;
    if (owner != player) continue;
    SDL_GameController* p = entry.second;
    const GamepadLibrary& sdl = *sdl_;
    auto button = [&sdl, p](SDL_GameControllerButton b) { return sdl.SDL_GameControllerGetButton(p, b) != 0; };
    auto axis = [&sdl, p](SDL_GameControllerAxis a) { return sdl.SDL_GameControllerGetAxis(p, a); };
    Sint16 x = axis(SDL_CONTROLLER_AXIS_LEFTX);
    Sint16 y = axis(SDL_CONTROLLER_AXIS_LEFTY);
    Held one;
    one[bit(PadControl::Left)] = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -kHalfWay;
    one[bit(PadControl::Right)] = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > kHalfWay;
    one[bit(PadControl::Up)] = button(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -kHalfWay;
    one[bit(PadControl::Down)] = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > kHalfWay;
    for (auto [control, b] : kButtons) one[bit(control)] = button(b);
    one[bit(PadControl::LeftTrigger)] = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kHalfWay;
    one[bit(PadControl::RightTrigger)] = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kHalfWay;
    h |= one;
  }
  return h;
}
