// The holders of each key of the table.
#include "backends/sdl/held_inputs.h"

bool HeldInputs::Press(InputId input, std::uint8_t make) {
  // An input already held is refused before the count rises, so a repeated press needs only one
  // release.
  if (!held.emplace(input, make).second) return false;
  ++holders[make & 0x7F];
  return true;
}

std::optional<std::uint8_t> HeldInputs::Release(InputId input, bool& lastHolder) {
  const auto found = held.find(input);
  // lastHolder is left untouched here, so it means something only when a make code comes back.
  if (found == held.end()) return std::nullopt;
  const std::uint8_t make = found->second;
  held.erase(found);
  lastHolder = --holders[make & 0x7F] == 0;
  return make;
}

std::vector<InputId> HeldInputs::HeldBy(std::int32_t controller) const {
  std::vector<InputId> inputs;
  const InputId first = ControllerInput(controller, 0);
  // The map is ordered and a controller's inputs lie within 0x10000 of its first, so the walk ends
  // at the first one beyond.
  for (auto it = held.lower_bound(first); it != held.end() && it->first < first + 0x10000u; ++it) {
    inputs.push_back(it->first);
  }
  return inputs;
}

bool HeldInputs::ControllerHolds(std::uint8_t make) const {
  if (holders[make & 0x7F] == 0) return false;
  for (auto it = held.lower_bound(ControllerInput(0, 0)); it != held.end(); ++it) {
    if ((it->second & 0x7F) == (make & 0x7F)) return true;
  }
  return false;
}

void HeldInputs::Clear() {
  // Both go together, as each count must equal the held inputs with that code.
  held.clear();
  holders.fill(0);
}
