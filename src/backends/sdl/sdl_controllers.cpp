// Game controllers as more keys of the keyboard: taken when they appear and
// dropped when they go; each button, stick half and trigger reported as an
// input going down or up.
#include "backends/sdl/sdl_controllers.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "backends/sdl/input_map.h"

namespace {

constexpr double axisTravel = 32767.0;

}  // namespace

SdlControllers::SdlControllers(std::string mappings, double zone)
    : mappingFile(std::move(mappings)), deadZone(zone) {}

void SdlControllers::Open() {
  // For measuring only: what the controllers' subsystem costs the game.
  if (std::getenv("VEXA_CONTROLLERS_CLOSED") != nullptr) return;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "vexa: no game controllers: %s\n", SDL_GetError());
    return;
  }
  open = true;
  if (!mappingFile.empty() && SDL_GameControllerAddMappingsFromFile(mappingFile.c_str()) < 0) {
    std::fprintf(stderr, "vexa: %s: %s\n", mappingFile.c_str(), SDL_GetError());
  }
  // Controllers already there come as SDL_CONTROLLERDEVICEADDED events too.
}

std::vector<std::int32_t> SdlControllers::Close() {
  std::vector<std::int32_t> closed;
  for (const auto& [id, controller] : controllers) {
    closed.push_back(id);
    SDL_GameControllerClose(controller);
  }
  controllers.clear();
  if (open) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  open = false;
  return closed;
}

ControllerNews SdlControllers::Take(const SDL_Event& event) {
  ControllerNews news;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Add(event.cdevice.which);
      return news;
    case SDL_CONTROLLERDEVICEREMOVED: {
      const auto found = controllers.find(event.cdevice.which);
      if (found == controllers.end()) return news;
      SDL_GameControllerClose(found->second);
      controllers.erase(found);
      news.controller = event.cdevice.which;
      news.gone = true;
      return news;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (!controllers.contains(event.cbutton.which)) return news;
      news.controller = event.cbutton.which;
      news.changes[news.count++] = {event.cbutton.button, event.cbutton.state == SDL_PRESSED};
      return news;
    case SDL_CONTROLLERAXISMOTION: {
      if (!controllers.contains(event.caxis.which)) return news;
      news.controller = event.caxis.which;
      const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
      const double travel = event.caxis.value / axisTravel;
      for (const bool positive : {false, true}) {
        const std::optional<int> input = ControllerAxisInput(axis, positive);
        if (!input) continue;
        const bool pushed = positive ? travel > deadZone : travel < -deadZone;
        news.changes[news.count++] = {*input, pushed};
      }
      return news;
    }
    default:
      return news;
  }
}

void SdlControllers::Add(int deviceIndex) {
  SDL_GameController* const controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // The same device may be announced twice (at start and by hot-plug).
  if (!controllers.emplace(id, controller).second) SDL_GameControllerClose(controller);
}
