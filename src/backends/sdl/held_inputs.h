// Which inputs hold each key of the table: a game key bound to several keys
// and buttons stays held until the last of them is let go.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// An input: a keyboard scancode, or a controller's input (see
// ControllerInput).
using InputId = std::uint32_t;

inline constexpr InputId ControllerInput(std::int32_t controller, int input) {
  return 0x10000u * (static_cast<std::uint32_t>(controller) + 1u) +
         static_cast<std::uint32_t>(input);
}

class HeldInputs {
 public:
  // False when the input was held already.
  bool Press(InputId input, std::uint8_t make);
  // The make code the input held, if it held one; `lastHolder` tells
  // whether no other input still holds it.
  std::optional<std::uint8_t> Release(InputId input, bool& lastHolder);
  bool Holds(InputId input) const { return held.contains(input); }
  bool AnyHolds(std::uint8_t make) const { return holders[make & 0x7F] != 0; }
  // Whether an input of some controller holds the key.
  bool ControllerHolds(std::uint8_t make) const;
  // The inputs of one controller that hold something.
  std::vector<InputId> HeldBy(std::int32_t controller) const;
  void Clear();

 private:
  std::map<InputId, std::uint8_t> held;
  std::array<std::uint8_t, 128> holders{};
};
