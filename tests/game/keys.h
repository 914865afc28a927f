// Key presses and releases at given times, for the game's scheduled keys.
#pragma once

#include <cstdint>

#include "backends/headless/headless_backend.h"
#include "support/keys.h"

inline ScriptEvent PressAt(std::uint32_t time, std::uint16_t code) {
  return {time, ScriptEvent::Kind::key, static_cast<std::uint8_t>(code), KeyChars(code), ""};
}

inline ScriptEvent ReleaseAt(std::uint32_t time, std::uint16_t code) {
  return {time, ScriptEvent::Kind::key, static_cast<std::uint8_t>(code | 0x80), "", ""};
}
