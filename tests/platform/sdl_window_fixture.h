// A fresh program with the window backend opened on SDL's dummy video driver,
// and a keyboard of the test's own: the dummy driver has none, so the events
// a test pushes and the keys it holds are both the test's to say.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "platform/sdl/sdl_backend.h"
#include "support/fresh_program.h"
#include "support/host.h"

class DummyWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshProgram();
    keyboard = {};
    SetEnvironment("SDL_VIDEODRIVER", "dummy");
    OpenBackend();
  }

  void OpenBackend(WindowOptions options = {}) {
    backend.reset();  // one window at a time
    backend = std::make_unique<SdlBackend>(std::move(options), ReadKeyboard);
    std::string failure;
    ASSERT_TRUE(backend->OpenScreen(failure)) << failure;
  }

  // A key event in the window's queue, and the key held or let go on the
  // keyboard; dropped: the keyboard changes, but the event never comes.
  static void PushKey(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint8 repeat = 0,
                      bool dropped = false) {
    keyboard[scancode] = type == SDL_KEYDOWN ? 1 : 0;
    if (dropped) return;
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }

  // A press and the text SDL typed for it.
  static void PushPress(SDL_Scancode scancode, const char* text) {
    PushKey(SDL_KEYDOWN, scancode);
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
  }

  static void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
  }

  std::unique_ptr<SdlBackend> backend;
  static inline std::array<std::uint8_t, SDL_NUM_SCANCODES> keyboard{};

 private:
  static const std::uint8_t* ReadKeyboard(int* count) {
    if (count != nullptr) *count = SDL_NUM_SCANCODES;
    return keyboard.data();
  }
};
