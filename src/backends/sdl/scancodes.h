// The PC keyboard as the game knows it: SDL scancodes to set-1 make codes,
// and the characters each key puts in the keyboard buffer.
#pragma once

#include <SDL_scancode.h>

#include <cstdint>
#include <string>
#include <string_view>

// Where a key's characters come from.
enum class KeyText : std::uint8_t {
  typed,     // the text the system typed for it (letters, digits, punctuation)
  own,       // a control character of its own (Enter, Backspace, Esc, Tab)
  extended,  // 0 followed by its scan code (arrows, cursor block, F-keys)
  keypad,    // the typed digit with Num Lock on, else as an extended key
};

struct SetOneKey {
  std::uint8_t make = 0;  // 0: the key has no set-1 code and is ignored
  KeyText text = KeyText::typed;
  char own = 0;  // the character of a KeyText::own key
};

SetOneKey TranslateScancode(SDL_Scancode scancode);

// What a press of the key puts in the buffer, given the text SDL typed for
// it (only its printable ASCII characters count).
std::string KeyChars(const SetOneKey& key, std::string_view typed);
