// A name spelt with a controller, arcade-style, as the keys a keyboard
// would type: Up and Down step the character being chosen through the ones
// a name takes (typed at once, so the entry shows it), Right or A keeps it
// and moves on, Left or B takes one back. Only key presses go in, so a
// recording holds the keys and the buffer the characters of a keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PadNameEntry {
 public:
  enum class Move : std::uint8_t { up, down, next, back };
  // One key pressed and let go: its make code and what it types.
  struct Stroke {
    std::uint8_t make = 0;
    std::string chars;
  };

  // The keys that carry out a move of the name as it stands.
  std::vector<Stroke> Take(Move move);
  // Characters typed some other way (the keyboard, Start's Enter): the
  // name changes as the entry changes it.
  void Typed(std::string_view chars);
  // A new name: no entry is reading.
  void Reset();

 private:
  std::size_t length = 0;             // characters in the name, the one chosen among them
  std::optional<std::size_t> chosen;  // in the name's alphabet, still being chosen
};
