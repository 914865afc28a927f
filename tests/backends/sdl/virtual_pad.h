// A game controller made by SDL's virtual joystick API: no device needed.
#pragma once

#include <SDL.h>

class VirtualPad {
 public:
  // Plugged in; SDL announces it with its next events.
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "VEXA test pad";
    index = SDL_JoystickAttachVirtualEx(&desc);
    joystick = SDL_JoystickOpen(index);
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick != nullptr; }
  SDL_JoystickID Id() const { return SDL_JoystickInstanceID(joystick); }
  // Whether the program has opened it as a controller.
  bool Taken() const {
    return joystick != nullptr && SDL_GameControllerFromInstanceID(Id()) != nullptr;
  }
  // What the program's controller reads of it: SDL has queued the events
  // of every change before.
  bool Shows(SDL_GameControllerButton button) const {
    return SDL_GameControllerGetButton(SDL_GameControllerFromInstanceID(Id()), button) != 0;
  }
  double ShowsAxis(SDL_GameControllerAxis axis) const {
    return SDL_GameControllerGetAxis(SDL_GameControllerFromInstanceID(Id()), axis) / 32767.0;
  }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
  }
  // `travel` from -1 to 1.
  void Axis(SDL_GameControllerAxis axis, double travel) {
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(travel * 32767));
  }
  void Unplug() {
    if (joystick == nullptr) return;
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    joystick = nullptr;
  }

 private:
  int index = -1;
  SDL_Joystick* joystick = nullptr;
};
