// A keyboard of the tests' own for the window backend: SDL's dummy driver
// has none, so the key events a test pushes and the keys it holds are both
// the test's to say. The backend checks its key table against this state.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

struct TestKeyboard {
  static inline std::array<std::uint8_t, SDL_NUM_SCANCODES> held{};

  // The reader the backend is given in place of SDL_GetKeyboardState.
  static const std::uint8_t* Read(int* count) {
    if (count != nullptr) *count = SDL_NUM_SCANCODES;
    return held.data();
  }

  // A key event in the window's queue, and the key held or let go on the
  // keyboard; dropped: the keyboard changes, but the event never comes.
  static void Push(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, Uint8 repeat = 0,
                   bool dropped = false) {
    held[scancode] = type == SDL_KEYDOWN ? 1 : 0;
    if (dropped) return;
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }
};
