// The player's bindings resolved to SDL's scancodes and controller inputs.
#include "backends/sdl/input_map.h"

#include <SDL_keyboard.h>

#include <algorithm>

namespace {

// The order here fixes the input numbers: each axis takes two in a row, negative half first. Four
// axes match the 2 * 4 in controllerInputCount, so a change here needs the same change there.
constexpr std::array<SDL_GameControllerAxis, 4> stickAxes{
    SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY};
constexpr int firstStickInput = controllerButtonCount;
// Left trigger, then right: the right one lands on controllerInputCount - 1, the last slot of the
// controls array.
constexpr int firstTriggerInput = firstStickInput + 2 * static_cast<int>(stickAxes.size());

// Tells the constructor which PC keys share a make code with a game key; those start out as typing
// until a binding claims them.
bool HoldsAGameKey(std::uint8_t make) {
  return std::any_of(gameKeys.begin(), gameKeys.end(),
                     [make](const GameKeyInfo& key) { return key.make == make; });
}

}  // namespace

// Pushing LEFTY the positive way gives firstStickInput + 3: axis 1 skips two inputs, and the
// positive half adds one.
std::optional<int> ControllerAxisInput(SDL_GameControllerAxis axis, bool positive) {
  for (std::size_t i = 0; i < stickAxes.size(); ++i) {
    if (stickAxes[i] == axis) return firstStickInput + 2 * static_cast<int>(i) + (positive ? 1 : 0);
  }
  if (!positive) return std::nullopt;  // a trigger only ever pulls one way
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return firstTriggerInput;
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return firstTriggerInput + 1;
  return std::nullopt;
}

// Button names are tried first, then axes. "leftx-" loses its sign, is found as LEFTX and gives
// firstStickInput; plain "leftx" and "lefttrigger+" give none.
std::optional<int> ControllerInputNamed(std::string_view name) {
  const std::string text(name);
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(text.c_str());
  if (button != SDL_CONTROLLER_BUTTON_INVALID) return static_cast<int>(button);
  const bool half = !text.empty() && (text.back() == '-' || text.back() == '+');
  const std::string axisName = half ? text.substr(0, text.size() - 1) : text;
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(axisName.c_str());
  if (axis == SDL_CONTROLLER_AXIS_INVALID) return std::nullopt;
  const bool trigger =
      axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  if (half == trigger) return std::nullopt;  // sticks need a half, triggers have none
  // A trigger has no sign, so !half passes it as positive, the only direction ControllerAxisInput
  // accepts for it.
  return ControllerAxisInput(axis, !half || text.back() == '+');
}

std::optional<SDL_Scancode> KeyNamed(std::string_view name) {
  const SDL_Scancode scancode = SDL_GetScancodeFromName(std::string(name).c_str());
  if (scancode == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  return scancode;
}

// Defaults go in first so that the bindings can overwrite them. When two game keys name the same
// key or button, the later one in gameKeys wins. Names that resolve to nothing are skipped.
InputMap::InputMap(const WindowOptions& options) {
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    KeyRole& role = keys[scancode];
    role.own = TranslateScancode(static_cast<SDL_Scancode>(scancode));
    // The role stays ignored, yet a binding below can still give such a key a game key.
    if (role.own.make == 0) continue;
    // A key the game reads holds it only while the player has it bound.
    role.kind = HoldsAGameKey(role.own.make) ? KeyRole::Kind::typing : KeyRole::Kind::key;
    role.make = role.own.make;
  }
  for (int key = 0; key < gameKeyCount; ++key) {
    const std::uint8_t make = gameKeys[key].make;
    for (const std::string& name : options.keys[key]) {
      const std::optional<SDL_Scancode> scancode = KeyNamed(name);
      // Only the kind and make change: own is carried over, so a bound key still knows its own
      // characters.
      if (scancode) keys[*scancode] = {KeyRole::Kind::key, make, keys[*scancode].own};
    }
    for (const std::string& name : options.buttons[key]) {
      const std::optional<int> input = ControllerInputNamed(name);
      if (input) controls[*input] = static_cast<GameKey>(key);
    }
  }
}

// A negative scancode becomes a huge index and gets the ignored role too; that role is static, so
// the returned reference stays valid.
const KeyRole& InputMap::Key(SDL_Scancode scancode) const {
  static const KeyRole none{};
  const auto index = static_cast<std::size_t>(scancode);
  return index < keys.size() ? keys[index] : none;
}

std::optional<GameKey> InputMap::ControllerKey(int input) const {
  if (input < 0 || input >= controllerInputCount) return std::nullopt;
  return controls[input];
}

std::string ControllerChars(GameKey key) {
  switch (key) {
    case GameKey::enter:
      return "\r";
    case GameKey::esc:
      return "\x1b";
    case GameKey::space:
      return " ";
    default:
      return {};
  }
}
