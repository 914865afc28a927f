// Holding and letting go of keys in the tests, as the keyboard hook gets them.
#pragma once

#include <cstdint>
#include <string>

#include "machine/keyboard.h"

// What a press of the key puts in the keyboard buffer.
inline std::string KeyChars(std::uint16_t code) {
  if (code == keyEnter) return "\r";
  if (code == keyEsc) return "\x1B";
  return "";
}

// Held from now on, before the code under test looks at the table.
inline void HoldKey(std::uint16_t code) {
  KeyEvent(static_cast<std::uint8_t>(code), KeyChars(code));
}
inline void ReleaseKey(std::uint16_t code) {
  KeyEvent(static_cast<std::uint8_t>(code | 0x80), "");
}
