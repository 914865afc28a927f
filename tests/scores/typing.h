// Key strokes for the name dialog as scheduled key events, and a guard against waiting forever.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/headless_backend.h"

struct Stroke {
  std::uint8_t make;
  std::string chars;
};

inline const Stroke enterStroke{0x1C, "\r"};
inline const Stroke backspaceStroke{0x0E, "\b"};
inline const Stroke upStroke{0x48, std::string("\0H", 2)};
inline const Stroke downStroke{0x50, std::string("\0P", 2)};
inline const Stroke leftStroke{0x4B, std::string("\0K", 2)};
inline const Stroke rightStroke{0x4D, std::string("\0M", 2)};

// The key a character is typed with on a US layout: letters, digits, space,
// '_', '-' and '.'.
inline std::uint8_t MakeCodeOf(char ch) {
  static constexpr std::string_view rows[] = {"1234567890-", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr std::uint8_t rowStart[] = {0x02, 0x10, 0x1E, 0x2C};
  if (ch == ' ') return 0x39;
  if (ch == '_') return 0x0C;
  if (ch == '.') return 0x34;
  const char lower = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
  for (int row = 0; row < 4; ++row) {
    const std::size_t column = rows[row].find(lower);
    if (column != std::string_view::npos) {
      return static_cast<std::uint8_t>(rowStart[row] + column);
    }
  }
  return 0;
}

inline std::vector<Stroke> Strokes(std::string_view text) {
  std::vector<Stroke> strokes;
  for (const char ch : text) strokes.push_back({MakeCodeOf(ch), std::string(1, ch)});
  return strokes;
}

inline std::vector<Stroke> operator+(std::vector<Stroke> first, const std::vector<Stroke>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Each stroke a press at start + 20k and its release 10 ms later.
inline std::vector<ScriptEvent> Typing(std::uint32_t start, const std::vector<Stroke>& strokes) {
  std::vector<ScriptEvent> events;
  std::uint32_t time = start;
  for (const Stroke& stroke : strokes) {
    events.push_back({time, ScriptEvent::Kind::key, stroke.make, stroke.chars, ""});
    events.push_back(
        {time + 10, ScriptEvent::Kind::key, static_cast<std::uint8_t>(stroke.make | 0x80), "", ""});
    time += 20;
  }
  return events;
}

// A dialog that waits for keys nobody types ends the test instead of hanging it.
inline void GuardAgainstHanging(HeadlessBackend& backend) {
  backend.StopAfter(60000, 0);
}
