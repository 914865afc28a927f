// The window backend's names of keys and controller inputs, as vexa's main
// gives them to the options.
#pragma once

#include "backends/sdl/input_map.h"
#include "options/input_names.h"

inline InputNames SdlNames() {
  return {[](std::string_view name) -> std::optional<int> {
            const auto scancode = KeyNamed(name);
            return scancode ? std::optional<int>(*scancode) : std::nullopt;
          },
          ControllerInputNamed};
}
