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

bool IsKeyEvent(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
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
      return false;  // a TEXTINPUT without its key, the mouse, ...
  }
}

bool SdlBackend::TakeKeyDown(const SDL_KeyboardEvent& key) {
  const std::string typed = TakeTypedText();
  // Typematic repeats change nothing, on the table or in the buffer.
  if (key.repeat != 0) return false;
  if (TakeWindowKey(key)) return false;
  const SetOneKey translated = TranslateScancode(key.keysym.scancode);
  if (translated.make == 0) return false;
  KeyEvent(translated.make, KeyChars(translated, typed));
  return true;
}

bool SdlBackend::TakeKeyUp(const SDL_KeyboardEvent& key) {
  const auto scancode = static_cast<std::size_t>(key.keysym.scancode);
  if (scancode < windowKeyHeld.size() && windowKeyHeld[scancode]) {
    windowKeyHeld[scancode] = false;
    return false;
  }
  const SetOneKey translated = TranslateScancode(key.keysym.scancode);
  if (translated.make == 0) return false;
  KeyEvent(static_cast<std::uint8_t>(translated.make | 0x80), "");
  return true;
}

bool SdlBackend::TakeWindowKey(const SDL_KeyboardEvent& key) {
  const SDL_Scancode scancode = key.keysym.scancode;
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  if (scancode == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0)) {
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
      ReleaseAllKeys();  // the releases will go to another window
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
