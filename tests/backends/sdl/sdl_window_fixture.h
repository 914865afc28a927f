// A fresh program with the window backend opened on SDL's dummy video driver
// and the tests' own keyboard.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "backends/sdl/sdl_backend.h"
#include "support/fresh_program.h"
#include "support/host.h"
#include "test_keyboard.h"

class DummyWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshProgram();
    keyboard = {};
    SetEnvironment("SDL_VIDEODRIVER", "dummy");
    OpenBackend();
  }

  // The dummy display's 1024 x 768 would have the window fill it sharply:
  // the tests choose whole factors, as a player's scale = 2 does.
  static WindowOptions WholeFactors() {
    WindowOptions options;
    options.scaleChosen = true;
    return options;
  }

  void OpenBackend(WindowOptions options = WholeFactors()) {
    backend.reset();  // one window at a time
    backend = std::make_unique<SdlBackend>(std::move(options), TestKeyboard::Read);
    std::string failure;
    ASSERT_TRUE(backend->OpenScreen(failure)) << failure;
  }

  static void PushKey(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint8 repeat = 0,
                      bool dropped = false) {
    TestKeyboard::Push(type, scancode, mod, repeat, dropped);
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
  static inline auto& keyboard = TestKeyboard::held;
};
