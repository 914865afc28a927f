// SDL events into the game: key presses and releases queued for the keyboard
// hook and checked against what the keyboard and controllers hold, the
// window's own keys, and what the window manager tells us.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/graphics.h"
#include "platform/png.h"
#include "platform/sdl/quit_flag.h"
#include "platform/sdl/scancodes.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_rules.h"

namespace {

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

void SdlBackend::AwaitEvents(Clock::duration limit) {
  if (window == nullptr) {
    std::this_thread::sleep_for(limit);
    return;
  }
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(limit).count();
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<decltype(ms)>(ms, 1)));
}

void SdlBackend::TakeEvents() {
  if (window == nullptr) return;
  // All of them, however many came: the queue never fills and drops one.
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    TakeEvent(event);
  }
}

void SdlBackend::TakeEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      TakeKeyDown(event.key);
      break;
    case SDL_KEYUP:
      TakeKeyUp(event.key);
      break;
    case SDL_WINDOWEVENT:
      TakeWindowEvent(event.window);
      break;
    case SDL_QUIT:
      RequestQuit();
      break;
    default:
      // A TEXTINPUT without its key, the mouse, ...
      TakeControllerEvent(event);
      break;
  }
}

void SdlBackend::TakeKeyDown(const SDL_KeyboardEvent& key) {
  const std::string typed = TakeTypedText();
  // Typematic repeats change nothing, on the table or in the buffer.
  if (key.repeat != 0) return;
  if (TakeWindowKey(key)) return;
  const KeyRole& role = inputMap.Key(key.keysym.scancode);
  switch (role.kind) {
    case KeyRole::Kind::ignored:
      return;
    case KeyRole::Kind::typing:
      keys.Type(KeyChars(role.own, typed));
      return;
    case KeyRole::Kind::key:
      PressInput(key.keysym.scancode, role.make, KeyChars(role.own, typed));
      return;
  }
}

void SdlBackend::TakeKeyUp(const SDL_KeyboardEvent& key) {
  const auto scancode = static_cast<std::size_t>(key.keysym.scancode);
  if (scancode < windowKeyHeld.size() && windowKeyHeld[scancode]) {
    windowKeyHeld[scancode] = false;
    return;
  }
  const KeyRole& role = inputMap.Key(key.keysym.scancode);
  switch (role.kind) {
    case KeyRole::Kind::ignored:
      return;
    case KeyRole::Kind::typing:
      keys.Type("");
      return;
    case KeyRole::Kind::key:
      // A key pressed before the window had the keyboard is let go all the
      // same, unless another input holds it.
      if (!ReleaseInput(key.keysym.scancode) && !heldInputs.AnyHolds(role.make)) {
        keys.Release(role.make);
      }
      return;
  }
}

void SdlBackend::PressInput(InputId input, std::uint8_t make, std::string_view chars) {
  heldInputs.Press(input, make);
  keys.Press(make, std::string(chars));
}

bool SdlBackend::ReleaseInput(InputId input) {
  bool lastHolder = false;
  const std::optional<std::uint8_t> make = heldInputs.Release(input, lastHolder);
  if (make && lastHolder) keys.Release(*make);
  return make.has_value();
}

void SdlBackend::FeedKeys(KeyQueue::Budget budget) {
  keys.Feed(budget);
  if (window == nullptr) return;
  // Whatever the queues dropped, the table holds what the keyboard and the
  // controllers hold.
  int count = 0;
  const std::uint8_t* const state = readKeyboard(&count);
  KeyCodeFlags held{};
  for (int scancode = 0; scancode < std::min<int>(count, SDL_NUM_SCANCODES); ++scancode) {
    if (state[scancode] == 0 || windowKeyHeld[scancode]) continue;
    const KeyRole& role = inputMap.Key(static_cast<SDL_Scancode>(scancode));
    if (role.kind == KeyRole::Kind::key) held[role.make & 0x7F] = true;
  }
  for (std::size_t make = 1; make < held.size(); ++make) {
    if (heldInputs.ControllerHolds(static_cast<std::uint8_t>(make))) held[make] = true;
  }
  held[0] = false;
  keys.AgreeWith(held);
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
      minimised = false;  // whatever hid it, the window is seen again
      repaint = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      surface = nullptr;  // a new one, to be laid out and drawn in full
      repaint = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      keys.LoseKeyboard(options.pauseOnFocusLoss);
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
    return;
  }
  NoteScreenshot(name);
}
