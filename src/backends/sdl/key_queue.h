// Key events taken from the window but not yet given to the keyboard hook,
// and the key table put right once every event of a key has gone in.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

// One flag per set-1 make code.
using KeyCodeFlags = std::array<bool, 128>;

class KeyQueue {
 public:
  enum class Budget { one, all };

  void Press(std::uint8_t make, std::string chars);
  void Release(std::uint8_t make);
  // A key outside the table: only its characters (TypingEvent).
  void Type(std::string chars);
  // The window lost the keyboard (LoseKeyboard), in its place among the events.
  void LoseKeyboard(bool pause);

  bool Empty() const { return strokes.empty(); }
  // Whether an event of the key waits.
  bool Waiting(std::uint8_t make) const { return waiting[make & 0x7F] != 0; }

  // Gives the hook the events in their order: all of them, or up to and
  // including the first interrupt. One at a time, a program reading the
  // buffer gets each character before the next interrupt takes one out.
  void Feed(Budget budget);

  // Each key with no event waiting is set in the table as the inputs hold
  // it: a release (or press) the system dropped is put right.
  void AgreeWith(const KeyCodeFlags& held) const;

 private:
  struct Stroke {
    enum class Kind { key, typing, lostKeyboard } kind;
    std::uint8_t scanByte = 0;  // key: a make or break code
    std::string chars;
    bool pause = false;  // lostKeyboard: ask the frame loop for its pause box
  };
  std::deque<Stroke> strokes;
  std::array<int, 128> waiting{};  // key events in the queue per make code
};
