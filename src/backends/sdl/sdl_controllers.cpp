// Game controllers as more keys of the keyboard: each button, stick half and
// trigger bound to a game key presses and releases it in the key table.
// Controllers are taken when they appear and dropped when they go, with
// every key they held let go.
#include <SDL.h>

#include <cstdio>

#include "backends/sdl/sdl_backend.h"
#include "machine/keyboard.h"

namespace {

constexpr double axisTravel = 32767.0;

}  // namespace

void SdlBackend::OpenControllers() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "vexa: no game controllers: %s\n", SDL_GetError());
    return;
  }
  controllersOpen = true;
  if (!options.mappingFile.empty() &&
      SDL_GameControllerAddMappingsFromFile(options.mappingFile.c_str()) < 0) {
    std::fprintf(stderr, "vexa: %s: %s\n", options.mappingFile.c_str(), SDL_GetError());
  }
  // Controllers already there come as SDL_CONTROLLERDEVICEADDED events too.
}

void SdlBackend::CloseControllers() {
  for (const auto& [id, controller] : controllers) {
    for (const InputId input : heldInputs.HeldBy(id)) ReleaseInput(input);
    SDL_GameControllerClose(controller);
  }
  controllers.clear();
  if (controllersOpen) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllersOpen = false;
}

bool SdlBackend::TakeControllerEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      AddController(event.cdevice.which);
      return false;
    case SDL_CONTROLLERDEVICEREMOVED:
      return RemoveController(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return TakeControllerButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION:
      return TakeControllerAxis(event.caxis);
    default:
      return false;
  }
}

void SdlBackend::AddController(int deviceIndex) {
  SDL_GameController* const controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // The same device may be announced twice (at start and by hot-plug).
  if (!controllers.emplace(id, controller).second) SDL_GameControllerClose(controller);
}

bool SdlBackend::RemoveController(std::int32_t id) {
  const auto found = controllers.find(id);
  if (found == controllers.end()) return false;
  const std::vector<InputId> held = heldInputs.HeldBy(id);
  for (const InputId input : held) ReleaseInput(input);
  SDL_GameControllerClose(found->second);
  controllers.erase(found);
  return !held.empty();
}

bool SdlBackend::TakeControllerButton(const SDL_ControllerButtonEvent& button) {
  return SetControllerInput(button.which, button.button, button.state == SDL_PRESSED);
}

bool SdlBackend::TakeControllerAxis(const SDL_ControllerAxisEvent& motion) {
  const auto axis = static_cast<SDL_GameControllerAxis>(motion.axis);
  const double travel = motion.value / axisTravel;
  bool changed = false;
  for (const bool positive : {false, true}) {
    const std::optional<int> input = ControllerAxisInput(axis, positive);
    if (!input) continue;
    const bool pushed = positive ? travel > options.deadZone : travel < -options.deadZone;
    changed = SetControllerInput(motion.which, *input, pushed) || changed;
  }
  return changed;
}

bool SdlBackend::SetControllerInput(std::int32_t controller, int input, bool down) {
  const std::optional<GameKey> key = inputMap.ControllerKey(input);
  if (!key || !controllers.contains(controller)) return false;
  const InputId id = ControllerInput(controller, input);
  if (down == heldInputs.Holds(id)) return false;
  if (!down) return ReleaseInput(id);
  PressInput(id, gameKeys[static_cast<int>(*key)].make, ControllerChars(*key));
  return true;
}
