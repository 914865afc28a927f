// The set-1 table of the whole PC keyboard. Keys sent with the 0xE0 prefix
// (grey cursor block, right Ctrl and Alt, keypad Enter and slash) use the
// code without the prefix, as the hook sees them.
#include "backends/sdl/scancodes.h"

#include <algorithm>
#include <array>

namespace {

// One key of the PC keyboard: the scancode is what TranslateScancode searches by, and the rest is
// what it hands back.
struct TableRow {
  SDL_Scancode scancode;
  SetOneKey key;
};

// The own character stays 0 here because KeyChars reads it only for KeyText::own. Keys that type
// nothing, such as Shift and Ctrl, use this too: with no text from the system they add no
// characters.
constexpr SetOneKey Typed(std::uint8_t make) {
  return {make, KeyText::typed, 0};
}
// The character is fixed by the row, so KeyChars gives it whatever text the system sent. Both
// Enter keys are rows of this sort with 13.
constexpr SetOneKey Own(std::uint8_t make, char own) {
  return {make, KeyText::own, own};
}
// No character is stored, as KeyChars builds the pair from the make code itself.
constexpr SetOneKey Extended(std::uint8_t make) {
  return {make, KeyText::extended, 0};
}
// Has the same make codes as the grey cursor block, but lets a typed character win: keypad 7 and
// Home are both 0x47, yet only keypad 7 can give "7".
constexpr SetOneKey Keypad(std::uint8_t make) {
  return {make, KeyText::keypad, 0};
}

// Each scancode has one row, and a second would never be reached, since the search stops at the
// first match. Make codes do repeat: both Ctrls are 0x1D, both Alts 0x38 and both Enters 0x1C, so
// a make code does not lead back to a single scancode. Every code is nonzero and below 0x80, which
// leaves 0 to mean no code and the top bit free for break codes. The array's size is deduced from
// the rows, so adding one needs no count changed.
constexpr std::array table{
    // Letters.
    TableRow{SDL_SCANCODE_A, Typed(0x1E)},
    TableRow{SDL_SCANCODE_B, Typed(0x30)},
    TableRow{SDL_SCANCODE_C, Typed(0x2E)},
    TableRow{SDL_SCANCODE_D, Typed(0x20)},
    TableRow{SDL_SCANCODE_E, Typed(0x12)},
    TableRow{SDL_SCANCODE_F, Typed(0x21)},
    TableRow{SDL_SCANCODE_G, Typed(0x22)},
    TableRow{SDL_SCANCODE_H, Typed(0x23)},
    TableRow{SDL_SCANCODE_I, Typed(0x17)},
    TableRow{SDL_SCANCODE_J, Typed(0x24)},
    TableRow{SDL_SCANCODE_K, Typed(0x25)},
    TableRow{SDL_SCANCODE_L, Typed(0x26)},
    TableRow{SDL_SCANCODE_M, Typed(0x32)},
    TableRow{SDL_SCANCODE_N, Typed(0x31)},
    TableRow{SDL_SCANCODE_O, Typed(0x18)},
    TableRow{SDL_SCANCODE_P, Typed(0x19)},
    TableRow{SDL_SCANCODE_Q, Typed(0x10)},
    TableRow{SDL_SCANCODE_R, Typed(0x13)},
    TableRow{SDL_SCANCODE_S, Typed(0x1F)},
    TableRow{SDL_SCANCODE_T, Typed(0x14)},
    TableRow{SDL_SCANCODE_U, Typed(0x16)},
    TableRow{SDL_SCANCODE_V, Typed(0x2F)},
    TableRow{SDL_SCANCODE_W, Typed(0x11)},
    TableRow{SDL_SCANCODE_X, Typed(0x2D)},
    TableRow{SDL_SCANCODE_Y, Typed(0x15)},
    TableRow{SDL_SCANCODE_Z, Typed(0x2C)},
    // The digit row.
    TableRow{SDL_SCANCODE_1, Typed(0x02)},
    TableRow{SDL_SCANCODE_2, Typed(0x03)},
    TableRow{SDL_SCANCODE_3, Typed(0x04)},
    TableRow{SDL_SCANCODE_4, Typed(0x05)},
    TableRow{SDL_SCANCODE_5, Typed(0x06)},
    TableRow{SDL_SCANCODE_6, Typed(0x07)},
    TableRow{SDL_SCANCODE_7, Typed(0x08)},
    TableRow{SDL_SCANCODE_8, Typed(0x09)},
    TableRow{SDL_SCANCODE_9, Typed(0x0A)},
    TableRow{SDL_SCANCODE_0, Typed(0x0B)},
    // Punctuation and the big keys.
    TableRow{SDL_SCANCODE_MINUS, Typed(0x0C)},
    TableRow{SDL_SCANCODE_EQUALS, Typed(0x0D)},
    TableRow{SDL_SCANCODE_LEFTBRACKET, Typed(0x1A)},
    TableRow{SDL_SCANCODE_RIGHTBRACKET, Typed(0x1B)},
    TableRow{SDL_SCANCODE_BACKSLASH, Typed(0x2B)},
    TableRow{SDL_SCANCODE_NONUSHASH, Typed(0x2B)},
    TableRow{SDL_SCANCODE_SEMICOLON, Typed(0x27)},
    TableRow{SDL_SCANCODE_APOSTROPHE, Typed(0x28)},
    TableRow{SDL_SCANCODE_GRAVE, Typed(0x29)},
    TableRow{SDL_SCANCODE_COMMA, Typed(0x33)},
    TableRow{SDL_SCANCODE_PERIOD, Typed(0x34)},
    TableRow{SDL_SCANCODE_SLASH, Typed(0x35)},
    TableRow{SDL_SCANCODE_NONUSBACKSLASH, Typed(0x56)},
    TableRow{SDL_SCANCODE_SPACE, Typed(0x39)},
    TableRow{SDL_SCANCODE_ESCAPE, Own(0x01, 27)},
    TableRow{SDL_SCANCODE_BACKSPACE, Own(0x0E, 8)},
    TableRow{SDL_SCANCODE_TAB, Own(0x0F, 9)},
    TableRow{SDL_SCANCODE_RETURN, Own(0x1C, 13)},
    TableRow{SDL_SCANCODE_CAPSLOCK, Typed(0x3A)},
    // Shifts, Ctrls, Alts and the Windows keys.
    TableRow{SDL_SCANCODE_LSHIFT, Typed(0x2A)},
    TableRow{SDL_SCANCODE_RSHIFT, Typed(0x36)},
    TableRow{SDL_SCANCODE_LCTRL, Typed(0x1D)},
    TableRow{SDL_SCANCODE_RCTRL, Typed(0x1D)},
    TableRow{SDL_SCANCODE_LALT, Typed(0x38)},
    TableRow{SDL_SCANCODE_RALT, Typed(0x38)},
    TableRow{SDL_SCANCODE_LGUI, Typed(0x5B)},
    TableRow{SDL_SCANCODE_RGUI, Typed(0x5C)},
    TableRow{SDL_SCANCODE_APPLICATION, Typed(0x5D)},
    // Function keys.
    TableRow{SDL_SCANCODE_F1, Extended(0x3B)},
    TableRow{SDL_SCANCODE_F2, Extended(0x3C)},
    TableRow{SDL_SCANCODE_F3, Extended(0x3D)},
    TableRow{SDL_SCANCODE_F4, Extended(0x3E)},
    TableRow{SDL_SCANCODE_F5, Extended(0x3F)},
    TableRow{SDL_SCANCODE_F6, Extended(0x40)},
    TableRow{SDL_SCANCODE_F7, Extended(0x41)},
    TableRow{SDL_SCANCODE_F8, Extended(0x42)},
    TableRow{SDL_SCANCODE_F9, Extended(0x43)},
    TableRow{SDL_SCANCODE_F10, Extended(0x44)},
    TableRow{SDL_SCANCODE_F11, Extended(0x57)},
    TableRow{SDL_SCANCODE_F12, Extended(0x58)},
    TableRow{SDL_SCANCODE_PRINTSCREEN, Typed(0x37)},
    TableRow{SDL_SCANCODE_SCROLLLOCK, Typed(0x46)},
    // The grey cursor block acts as the keypad's cursor keys.
    TableRow{SDL_SCANCODE_INSERT, Extended(0x52)},
    TableRow{SDL_SCANCODE_DELETE, Extended(0x53)},
    TableRow{SDL_SCANCODE_HOME, Extended(0x47)},
    TableRow{SDL_SCANCODE_END, Extended(0x4F)},
    TableRow{SDL_SCANCODE_PAGEUP, Extended(0x49)},
    TableRow{SDL_SCANCODE_PAGEDOWN, Extended(0x51)},
    TableRow{SDL_SCANCODE_UP, Extended(0x48)},
    TableRow{SDL_SCANCODE_DOWN, Extended(0x50)},
    TableRow{SDL_SCANCODE_LEFT, Extended(0x4B)},
    TableRow{SDL_SCANCODE_RIGHT, Extended(0x4D)},
    // The keypad.
    TableRow{SDL_SCANCODE_NUMLOCKCLEAR, Typed(0x45)},
    TableRow{SDL_SCANCODE_KP_DIVIDE, Typed(0x35)},
    TableRow{SDL_SCANCODE_KP_MULTIPLY, Typed(0x37)},
    TableRow{SDL_SCANCODE_KP_MINUS, Typed(0x4A)},
    TableRow{SDL_SCANCODE_KP_PLUS, Typed(0x4E)},
    TableRow{SDL_SCANCODE_KP_ENTER, Own(0x1C, 13)},
    TableRow{SDL_SCANCODE_KP_7, Keypad(0x47)},
    TableRow{SDL_SCANCODE_KP_8, Keypad(0x48)},
    TableRow{SDL_SCANCODE_KP_9, Keypad(0x49)},
    TableRow{SDL_SCANCODE_KP_4, Keypad(0x4B)},
    TableRow{SDL_SCANCODE_KP_5, Typed(0x4C)},
    TableRow{SDL_SCANCODE_KP_6, Keypad(0x4D)},
    TableRow{SDL_SCANCODE_KP_1, Keypad(0x4F)},
    TableRow{SDL_SCANCODE_KP_2, Keypad(0x50)},
    TableRow{SDL_SCANCODE_KP_3, Keypad(0x51)},
    TableRow{SDL_SCANCODE_KP_0, Keypad(0x52)},
    TableRow{SDL_SCANCODE_KP_PERIOD, Keypad(0x53)},
};

// Keeps the characters from space to ~ in their order and drops the rest, which may leave nothing.
std::string PrintableAscii(std::string_view typed) {
  std::string chars;
  for (const char ch : typed) {
    // Bytes from 0x80 up fail one of the two tests whether char is signed (they are negative) or
    // unsigned (they are above 0x7F). An accented letter in UTF-8 therefore vanishes whole, and
    // "é1" becomes "1".
    if (ch >= 0x20 && ch < 0x7F) chars += ch;
  }
  return chars;
}

}  // namespace

// A linear search, which InputMap's constructor runs once for every scancode and keeps the results
// of.
SetOneKey TranslateScancode(SDL_Scancode scancode) {
  const auto row = std::find_if(table.begin(), table.end(),
                                [scancode](const TableRow& r) { return r.scancode == scancode; });
  // An unlisted key gets the default SetOneKey, whose make code 0 tells the caller that there is
  // none.
  return row == table.end() ? SetOneKey{} : row->key;
}

// The result may be empty, and it may hold a zero byte, so callers must go by its size and not
// treat it as a C string.
std::string KeyChars(const SetOneKey& key, std::string_view typed) {
  switch (key.text) {
    case KeyText::own:
      return std::string(1, key.own);
    case KeyText::extended:
      // The braces make a string of exactly two characters, which a C string starting with 0 could
      // not give. Up, with make code 0x48, yields 0 and then 0x48.
      return std::string{'\0', static_cast<char>(key.make)};
    case KeyText::keypad: {
      // Num Lock itself is not looked at; the text decides. Keypad 7 with "7" typed gives "7", and
      // with no text it gives 0 and 0x47, the same as Home.
      const std::string digits = PrintableAscii(typed);
      return digits.empty() ? std::string{'\0', static_cast<char>(key.make)} : digits;
    }
    case KeyText::typed:
      break;
  }
  // Control characters in the typed text are dropped here, so those that reach the buffer come
  // from the KeyText::own rows.
  return PrintableAscii(typed);
}
