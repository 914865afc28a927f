// Up and Down as a keyboard's typematic, for players who tap: each press
// holds its key in the table for one pass of the program, however short or
// long, then lets go, and while it is still held it comes again after a
// pause and then at the keyboard's rate. The menu so moves one item a press.
// Only while the program is out of the game's frames and not reading a
// name; in a frame the table holds the arrows as the player does.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TypematicArrows {
 public:
  // A key event for the table: a make code's press (no characters) or
  // release.
  struct Change {
    std::uint8_t make = 0;
    bool down = false;
  };

  // Whether a press or release of the make code is one of Up and Down's.
  static bool IsArrow(std::uint8_t make);

  // An input pressed the arrow; its press goes in as ever.
  void Pressed(std::uint8_t make, std::uint32_t nowMs);
  // The last input holding it let go: whether its release goes in now
  // (false: the next pass lets go of it, after the program has seen it).
  bool Released(std::uint8_t make, bool tapping);
  // Every key let go at once.
  void LetGoAll();

  // A pass of the program begins: the presses and releases that make the
  // table show the arrows as they should be. fed(make): no event of the
  // key still waits to go in, so the program has seen its last one.
  std::vector<Change> BeginPass(bool tapping, std::uint32_t nowMs,
                                const std::function<bool(std::uint8_t)>& fed);
  // What the table shows of the arrow while tapping.
  bool Shown(std::uint8_t make) const;

 private:
  struct Arrow {
    bool held = false;   // an input holds it
    bool shown = false;  // the table holds it, or will once its events are in
    std::uint32_t repeatAtMs = 0;
  };
  Arrow& Of(std::uint8_t make);

  std::array<Arrow, 2> arrows{};  // Up, Down
};
