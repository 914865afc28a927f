// Key presses and releases for the game's tests, as the keyboard hook gets them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"

inline std::string KeyChars(std::uint16_t code) {
  if (code == keyEnter) return "\r";
  if (code == keyEsc) return "\x1B";
  return "";
}

inline ScriptEvent PressAt(std::uint32_t time, std::uint16_t code) {
  return {time, ScriptEvent::Kind::key, static_cast<std::uint8_t>(code), KeyChars(code), ""};
}

inline ScriptEvent ReleaseAt(std::uint32_t time, std::uint16_t code) {
  return {time, ScriptEvent::Kind::key, static_cast<std::uint8_t>(code | 0x80), "", ""};
}

// Held from now on, before the code under test looks at the table.
inline void HoldKey(std::uint16_t code) {
  KeyEvent(static_cast<std::uint8_t>(code), KeyChars(code));
}
