// The controller's name spelt as a keyboard would type it.
#include "backends/sdl/pad_name_entry.h"

#include <SDL_scancode.h>

#include "backends/sdl/scancodes.h"
#include "machine/keyboard.h"

namespace {

// The characters the name entry takes, in the order Up steps through them.
constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
constexpr char backspace = 8;
constexpr char enter = 13;
// The longest name a high-score record holds; the entry drops the rest.
constexpr std::size_t longestName = 10;

// The key of a US keyboard that types the character (Shift, for capitals
// and _, left out as a script's `type` leaves it out).
std::uint8_t MakeOf(char ch) {
  SDL_Scancode scancode = SDL_SCANCODE_MINUS;
  if (ch >= 'A' && ch <= 'Z') scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (ch - 'A'));
  if (ch >= 'a' && ch <= 'z') scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (ch - 'a'));
  if (ch >= '1' && ch <= '9') scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (ch - '1'));
  if (ch == '0') scancode = SDL_SCANCODE_0;
  return TranslateScancode(scancode).make;
}

PadNameEntry::Stroke Typing(char ch) {
  return {MakeOf(ch), std::string(1, ch)};
}

PadNameEntry::Stroke Backspace() {
  return {static_cast<std::uint8_t>(keyBackspace), std::string(1, backspace)};
}

}  // namespace

std::vector<PadNameEntry::Stroke> PadNameEntry::Take(Move move) {
  std::vector<Stroke> strokes;
  switch (move) {
    case Move::up:
    case Move::down: {
      const std::size_t step = move == Move::up ? 1 : alphabet.size() - 1;
      std::size_t next = 0;
      if (chosen) {
        next = (*chosen + step) % alphabet.size();
        strokes.push_back(Backspace());
      } else if (length < longestName) {
        next = move == Move::up ? 0 : alphabet.size() - 1;
        ++length;
      } else {
        return strokes;  // the name is full: only Left or B makes room
      }
      chosen = next;
      strokes.push_back(Typing(alphabet[next]));
      return strokes;
    }
    case Move::next:
      chosen.reset();
      return strokes;
    case Move::back:
      chosen.reset();
      if (length == 0) return strokes;
      --length;
      strokes.push_back(Backspace());
      return strokes;
  }
  return strokes;
}

void PadNameEntry::Typed(std::string_view chars) {
  for (const char ch : chars) {
    if (ch == enter) {
      Reset();
    } else if (ch == backspace) {
      chosen.reset();
      if (length > 0) --length;
    } else if (alphabet.find(ch) != std::string_view::npos && length < longestName) {
      chosen.reset();
      ++length;
    }
  }
}

void PadNameEntry::Reset() {
  length = 0;
  chosen.reset();
}
