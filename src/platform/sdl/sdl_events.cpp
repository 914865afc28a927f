// SDL events into the game: key presses and releases as keyboard interrupts,
// the window's own keys, and what the window manager tells us.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/png.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/scancodes.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_rules.h"

namespace {

// Events that may press or release a key of the table.
bool IsKeyEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      return true;
    default:
      return false;
  }
}

bool PeekEvent(SDL_Event& event) {
  return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
}

// The text SDL typed for the key just taken: the TEXTINPUT right behind it.
std::string TakeTypedText() {
  SDL_Event next;
  if (!PeekEvent(next) || next.type != SDL_TEXTINPUT) return {};
  SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  return next.text.text;
}

}  // namespace

void SdlBackend::TakeEvents(KeyBudget budget) {
  if (window == nullptr) return;
  // A key loop looks at the queue every pass but asks the system for new
  // events less often: a program waiting in a box stays idle.
  const auto now = Clock::now();
  if (budget == KeyBudget::all || now - lastPump >= waitPumpInterval) {
    SDL_PumpEvents();
    lastPump = now;
  }
  // Key events one at a time in a wait loop, as interrupts come between the
  // program's polls: a fast typist's characters never pile up and drop.
  bool keyTaken = false;
  SDL_Event event;
  while (PeekEvent(event)) {
    if (keyTaken && budget == KeyBudget::one && IsKeyEvent(event)) return;
    SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    keyTaken = TakeEvent(event) || keyTaken;
  }
}

bool SdlBackend::TakeEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return TakeKeyDown(event.key);
    case SDL_KEYUP:
      return TakeKeyUp(event.key);
    case SDL_WINDOWEVENT:
      TakeWindowEvent(event.window);
      return false;
    case SDL_QUIT:
      RequestQuit();
      return false;
    default:
      // A TEXTINPUT without its key, the mouse, ...
      return TakeControllerEvent(event);
  }
}

bool SdlBackend::TakeKeyDown(const SDL_KeyboardEvent& key) {
  const std::string typed = TakeTypedText();
  // Typematic repeats change nothing, on the table or in the buffer.
  if (key.repeat != 0) return false;
  if (TakeWindowKey(key)) return false;
  const KeyRole& role = inputMap.Key(key.keysym.scancode);
  switch (role.kind) {
    case KeyRole::Kind::ignored:
      return false;
    case KeyRole::Kind::typing:
      TypingEvent(KeyChars(role.own, typed));
      return true;
    case KeyRole::Kind::key:
      PressInput(key.keysym.scancode, role.make, KeyChars(role.own, typed));
      return true;
  }
  return false;
}

bool SdlBackend::TakeKeyUp(const SDL_KeyboardEvent& key) {
  const auto scancode = static_cast<std::size_t>(key.keysym.scancode);
  if (scancode < windowKeyHeld.size() && windowKeyHeld[scancode]) {
    windowKeyHeld[scancode] = false;
    return false;
  }
  const KeyRole& role = inputMap.Key(key.keysym.scancode);
  switch (role.kind) {
    case KeyRole::Kind::ignored:
      return false;
    case KeyRole::Kind::typing:
      TypingEvent("");
      return true;
    case KeyRole::Kind::key:
      // A key pressed before the window had the keyboard is let go all the
      // same, unless another input holds it.
      if (!ReleaseInput(key.keysym.scancode) && !heldInputs.AnyHolds(role.make)) {
        KeyEvent(static_cast<std::uint8_t>(role.make | 0x80), "");
      }
      return true;
  }
  return false;
}

void SdlBackend::PressInput(InputId input, std::uint8_t make, std::string_view chars) {
  heldInputs.Press(input, make);
  KeyEvent(make, chars);
}

bool SdlBackend::ReleaseInput(InputId input) {
  bool lastHolder = false;
  const std::optional<std::uint8_t> make = heldInputs.Release(input, lastHolder);
  if (make && lastHolder) KeyEvent(static_cast<std::uint8_t>(*make | 0x80), "");
  return make.has_value();
}

bool SdlBackend::TakeWindowKey(const SDL_KeyboardEvent& key) {
  const SDL_Scancode scancode = key.keysym.scancode;
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  // Alt+Enter reaches the game while the Alt held is one of its keys.
  const bool freeAlt = ((key.keysym.mod & KMOD_LALT) != 0 && inputMap.AltFree(SDL_SCANCODE_LALT)) ||
                       ((key.keysym.mod & KMOD_RALT) != 0 && inputMap.AltFree(SDL_SCANCODE_RALT));
  if (scancode == SDL_SCANCODE_F11 || (enter && freeAlt)) {
    ToggleFullscreen();
  } else if (scancode == SDL_SCANCODE_F12) {
    SaveScreenshot();
  } else {
    return false;
  }
  if (static_cast<std::size_t>(scancode) < windowKeyHeld.size()) windowKeyHeld[scancode] = true;
  return true;
}

void SdlBackend::TakeWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised = false;
      repaint = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      repaint = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      surface = nullptr;  // a new one, to be laid out and drawn in full
      repaint = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      LoseKeyboard(options.pauseOnFocusLoss);
      heldInputs.Clear();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      RequestQuit();
      break;
    default:
      break;
  }
}

void SdlBackend::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  surface = nullptr;
  repaint = true;
}

void SdlBackend::SaveScreenshot() {
  const std::string name =
      FreeScreenshotName([](const std::string& path) { return std::filesystem::exists(path); });
  if (!WriteScreenshot(name, graph.Pixels(), graph.BkColour())) {
    std::fprintf(stderr, "vexa: %s not saved: %s\n", name.c_str(), std::strerror(errno));
  }
}
