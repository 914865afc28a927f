// The set-1 table of the window's keyboard and the characters keys type.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "backends/sdl/scancodes.h"

namespace {

using namespace std::string_literals;

// Each row is checked twice: the scancode alone must give make, and the translated key together
// with typed must give chars. One scancode may have several rows, as the text SDL typed can change
// the characters but not the make code.
struct KeyCase {
  SDL_Scancode scancode;
  std::uint8_t make;
  std::string typed;  // what SDL typed for the press
  // Cursor and function keys give a zero byte followed by their make code, so these rows need the
  // s suffix: "\0\x48"s has length 2, while the plain literal would stop at the zero and come out
  // empty.
  std::string chars;  // what goes into the keyboard buffer
};

// Both Enter keys share 0x1C and both Ctrl keys 0x1D, so make alone does not tell which physical
// key was pressed. In the last rows, \xc3\xa9 is one UTF-8 letter whose two bytes both lie above
// ASCII, so nothing is left of it, and Escape gives its own \x1b whatever text came along.
const KeyCase keyCases[] = {
    {SDL_SCANCODE_A, 0x1E, "a", "a"},
    {SDL_SCANCODE_A, 0x1E, "A", "A"},
    {SDL_SCANCODE_M, 0x32, "m", "m"},
    {SDL_SCANCODE_Q, 0x10, "q", "q"},
    {SDL_SCANCODE_Z, 0x2C, "z", "z"},
    {SDL_SCANCODE_1, 0x02, "1", "1"},
    {SDL_SCANCODE_0, 0x0B, "0", "0"},
    {SDL_SCANCODE_MINUS, 0x0C, "_", "_"},
    {SDL_SCANCODE_SLASH, 0x35, "/", "/"},
    {SDL_SCANCODE_GRAVE, 0x29, "`", "`"},
    {SDL_SCANCODE_SPACE, 0x39, " ", " "},
    {SDL_SCANCODE_CAPSLOCK, 0x3A, "", ""},
    {SDL_SCANCODE_ESCAPE, 0x01, "", "\x1b"},
    {SDL_SCANCODE_BACKSPACE, 0x0E, "", "\b"},
    {SDL_SCANCODE_TAB, 0x0F, "", "\t"},
    {SDL_SCANCODE_RETURN, 0x1C, "", "\r"},
    {SDL_SCANCODE_KP_ENTER, 0x1C, "", "\r"},
    {SDL_SCANCODE_LCTRL, 0x1D, "", ""},
    {SDL_SCANCODE_RCTRL, 0x1D, "", ""},
    {SDL_SCANCODE_LALT, 0x38, "", ""},
    {SDL_SCANCODE_RALT, 0x38, "", ""},
    {SDL_SCANCODE_LSHIFT, 0x2A, "", ""},
    {SDL_SCANCODE_RSHIFT, 0x36, "", ""},
    {SDL_SCANCODE_UP, 0x48, "", "\0\x48"s},
    {SDL_SCANCODE_DOWN, 0x50, "", "\0\x50"s},
    {SDL_SCANCODE_LEFT, 0x4B, "", "\0\x4B"s},
    {SDL_SCANCODE_RIGHT, 0x4D, "", "\0\x4D"s},
    {SDL_SCANCODE_INSERT, 0x52, "", "\0\x52"s},
    {SDL_SCANCODE_DELETE, 0x53, "", "\0\x53"s},
    {SDL_SCANCODE_HOME, 0x47, "", "\0\x47"s},
    {SDL_SCANCODE_END, 0x4F, "", "\0\x4F"s},
    {SDL_SCANCODE_PAGEUP, 0x49, "", "\0\x49"s},
    {SDL_SCANCODE_PAGEDOWN, 0x51, "", "\0\x51"s},
    {SDL_SCANCODE_F1, 0x3B, "", "\0\x3B"s},
    {SDL_SCANCODE_F10, 0x44, "", "\0\x44"s},
    {SDL_SCANCODE_F11, 0x57, "", "\0\x57"s},
    {SDL_SCANCODE_F12, 0x58, "", "\0\x58"s},
    // The keypad digits type with Num Lock on and move the cursor without it.
    {SDL_SCANCODE_KP_8, 0x48, "8", "8"},
    {SDL_SCANCODE_KP_8, 0x48, "", "\0\x48"s},
    {SDL_SCANCODE_KP_0, 0x52, "", "\0\x52"s},
    {SDL_SCANCODE_KP_PERIOD, 0x53, ".", "."},
    {SDL_SCANCODE_KP_5, 0x4C, "", ""},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, "*", "*"},
    {SDL_SCANCODE_KP_DIVIDE, 0x35, "/", "/"},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45, "", ""},
    // Only printable ASCII reaches the buffer; the key itself still counts.
    {SDL_SCANCODE_E, 0x12, "\xc3\xa9", ""},
    {SDL_SCANCODE_ESCAPE, 0x01, "x", "\x1b"},
};

TEST(SdlScancodes, KeysTranslateToSetOneAndTheirCharacters) {
  for (const KeyCase& c : keyCases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
    const SetOneKey key = TranslateScancode(c.scancode);
    EXPECT_EQ(key.make, c.make);
    EXPECT_EQ(KeyChars(key, c.typed), c.chars);
  }
}

// A make of 0 is the answer for a key without a code. F13 marks the edge, since F12 still has one,
// 0x58.
TEST(SdlScancodes, KeysOutsideThePcKeyboardHaveNoCode) {
  for (const SDL_Scancode scancode :
       {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_MUTE, SDL_SCANCODE_AUDIOPLAY, SDL_SCANCODE_F13}) {
    EXPECT_EQ(TranslateScancode(scancode).make, 0) << SDL_GetScancodeName(scancode);
  }
}

// Set 1 marks a release by adding 0x80 to the make code, so a table entry that high would read as
// a key let go. The loop also takes numbers that SDL gives no key; 0 passes.
TEST(SdlScancodes, EveryCodeIsAMakeCode) {
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    EXPECT_LT(TranslateScancode(static_cast<SDL_Scancode>(scancode)).make, 0x80) << scancode;
  }
}

}  // namespace
