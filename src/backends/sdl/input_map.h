// What each keyboard key and each controller input does to the key table,
// built once from the player's bindings: a bound input holds its game key, a
// key unbound from the game's keys only types, every other key is the PC
// keyboard's own.
#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backends/sdl/scancodes.h"
#include "options/window_options.h"

// A controller's inputs: its buttons, then each stick axis as two halves,
// then the two triggers.
inline constexpr int controllerButtonCount = SDL_CONTROLLER_BUTTON_MAX;
inline constexpr int controllerInputCount = controllerButtonCount + 2 * 4 + 2;

// The input a config name means: "a", "start", "dpleft", "leftx-", "righty+",
// "lefttrigger"; none for any other name.
std::optional<int> ControllerInputNamed(std::string_view name);
std::optional<int> ControllerAxisInput(SDL_GameControllerAxis axis, bool positive);
// The keyboard key SDL calls by that name.
std::optional<SDL_Scancode> KeyNamed(std::string_view name);

struct KeyRole {
  enum class Kind : std::uint8_t { ignored, typing, key };
  Kind kind = Kind::ignored;
  std::uint8_t make = 0;  // a key's set-1 make code
  SetOneKey own;          // the PC key whose characters it types
};

class InputMap {
 public:
  explicit InputMap(const WindowOptions& options = {});

  const KeyRole& Key(SDL_Scancode scancode) const;
  // The game key a controller input holds, if any.
  std::optional<GameKey> ControllerKey(int input) const;
  // Whether Alt+Enter is the window's: that Alt holds no game key.
  bool AltFree(SDL_Scancode alt) const { return Key(alt).kind != KeyRole::Kind::key; }

 private:
  std::array<KeyRole, SDL_NUM_SCANCODES> keys{};
  std::array<std::optional<GameKey>, controllerInputCount> controls{};
};

// What a controller's press of a game key types: Enter and Esc their control
// characters, Space a blank; the arrows nothing, so a pad never types into a
// name.
std::string ControllerChars(GameKey key);
